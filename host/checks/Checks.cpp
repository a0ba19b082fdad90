#include "Checks.h"

#include "ChildProcess.h"
#include "Failure.h"
#include "QORStandInChecks.h"

namespace kevhost {

void RequireChecks(const std::string& what) {
  if (!QORStandIn::ChecksBuilt())
    throw Failure(kTrouble, what +
                                " needs the stand-in's checks, and this build has none "
                                "(QOR_STANDIN_CHECKS is off)");
}

std::string NoReduce() {
  if (ChildProcessesBuilt()) return "";
  return "the Windows build cannot reduce yet (each candidate runs in a child process of its "
         "own, which only the POSIX build starts)";
}

std::string NoExplore() {
  if (ChildProcessesBuilt()) return "";
  return "the Windows build has no explore (every run of a scene is a child process of its own, "
         "which only the POSIX build starts)";
}

void RequireExplore(const std::string& what) {
  // Comes first, so a build lacking both is told of the checks alone.
  RequireChecks(what);
  if (!ChildProcessesBuilt()) throw Failure(kTrouble, what + ": " + NoExplore());
}

void RequireReduce(const std::string& what) {
  RequireChecks(what);
  // NoReduce tests the same condition, so the text after the colon is never empty here.
  if (!ChildProcessesBuilt()) throw Failure(kTrouble, what + ": " + NoReduce());
}

}  // namespace kevhost
