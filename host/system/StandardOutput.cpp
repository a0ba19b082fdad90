/*
 * Write records a failure without throwing, and Finish, called after the last Write, flushes the
 * buffer and turns the error kept into a Failure.
 */
#include "StandardOutput.h"

#include "Failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kevhost {
namespace {

Failure CannotWrite(const std::string& why) {
  return Failure(kTrouble, "cannot write standard output: " + why);
}

}  // namespace

void StandardOutput::Write(std::string_view text) {
  if (_closedError || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && !_writeError)
    _writeError = errno;
}

bool StandardOutput::Failed() const { return _closedError || std::ferror(stdout); }

void StandardOutput::Finish() {
  if (_closedError) throw CannotWrite(std::strerror(_closedError));
  // Cleared so that an errno left by an earlier call is not taken for the flush's.
  errno = 0;
  if (std::fflush(stdout) != 0 && !_writeError) _writeError = errno;
  // The stream's error flag stays set, so a write that failed earlier is reported even when this
  // flush succeeds.
  if (!std::ferror(stdout)) return;
  // The error may have been met by a flush elsewhere, its errno gone since.
  throw CannotWrite(_writeError ? std::strerror(_writeError) : "write error");
}

}  // namespace kevhost
