#include "ShellCommand.h"

#include "Failure.h"

namespace kevhost {
namespace {

// The reducer, which alone runs them, needs processes of its own, which the
// Windows build does not start.
Failure NotHere(const std::string& source) {
  return Failure(kTrouble, source, "", "the Windows build runs no shell command");
}

}  // namespace

ShellEnd RunShellCommand(const std::string&, int, bool, const std::string& source) {
  throw NotHere(source);
}

std::string ShellQuoted(const std::string& text) { return "\"" + text + "\""; }

TemporaryFolder::TemporaryFolder(const std::string& source) { throw NotHere(source); }
TemporaryFolder::~TemporaryFolder() {}

void WriteNewFile(const std::string& path, const std::string&) { throw NotHere(path); }

}  // namespace kevhost
