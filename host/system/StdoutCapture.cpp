#include "StdoutCapture.h"

#include <cerrno>
#include <cstring>

namespace kevhost {

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);  // the host's own output, to where it goes
  _failedBefore = std::ferror(stdout) != 0;
  _file = EmptiedFile();
  _saved = SendInto(_file);
}

StdoutCapture::~StdoutCapture() { Restore(); }

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  Flush();
  ThrowIfLost();
  return End();
}

std::string StdoutCapture::Text() {
  const size_t size = Restore();
  ThrowIfLost();
  return ReadBack(_file, size);
}

size_t StdoutCapture::Restore() {
  if (_saved < 0) return 0;
  Flush();
  const size_t size = End();
  GiveBack(_saved);
  _saved = -1;
  // An error of the stream now is the module's writes', told by the
  // capture: the host's output has met none.
  if (!_failedBefore) std::clearerr(stdout);
  return size;
}

void StdoutCapture::Flush() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  // An error the host's output met before is the host's to tell, and
  // leaves none of the module's to be seen.
  if (_failedBefore || !_lost.empty()) return;
  if (!flushed)
    _lost = error ? std::strerror(error) : "write error";
  else if (std::ferror(stdout))
    _lost = "write error";  // met by a flush within the act, its errno gone since
}

void StdoutCapture::ThrowIfLost() const {
  if (!_lost.empty())
    throw NotAllKept("the capture file in " + Folder() + " took no more: " + _lost);
}

Failure StdoutCapture::NoCapture(const std::string& why) {
  return Failure(kTrouble, "the module's standard output cannot be captured: " + why);
}

Failure StdoutCapture::NotAllKept(const std::string& why) {
  return Failure(kTrouble, "what the module printed could not all be kept: " + why);
}

}  // namespace kevhost
