#include "ChildProcess.h"

#include "Failure.h"

namespace kevhost {

// Windows has no fork, and the host does not start itself anew for each run.
bool ChildProcessesBuilt() { return false; }

ChildEnd RunInChild(const std::function<std::string()>&, int, const std::string& source) {
  throw Failure(kTrouble, source, "", "the Windows build starts no child process");
}

void ReapChildren() {}

}  // namespace kevhost
