// A piece of work run in a child process started from this one as it is, so
// that whatever the work does to its process (a crash, a sanitizer's stop,
// an endless loop) is seen from outside and reported, not suffered.
#ifndef ChildProcess_h
#define ChildProcess_h

#include <functional>
#include <string>

namespace kevhost {

// How the child ended, and what it handed back.
struct ChildEnd {
  bool finished = false;  // it handed back its answer whole, in time
  std::string answer;     // what the work answered, when finished
  std::string signal;     // the signal that ended the child ("SIGSEGV"), or empty
  int exitStatus = 0;     // the child's exit status, when it exited
  bool timedOut = false;  // the child was stopped after the time it was given
  std::string errors;     // what the child wrote on standard error, the start of it
};

// Whether this build can run work in a child process: the POSIX build forks
// one from the process as it is; Windows has no such call.
bool ChildProcessesBuilt();

// Runs `work` in a child process, and stops it after `timeoutSeconds`. An
// exception that leaves the work ends the child with status 3, its text on
// standard error. A child that handed back its answer whole has nothing
// left to do but exit: it is left to do so on its own, and reaped by a later
// call or by ReapChildren, so that the caller need not wait for its memory
// to be given back. The child does not outlive this process. Throws Failure
// (trouble) of `source` when no child can be started.
ChildEnd RunInChild(const std::function<std::string()>& work, int timeoutSeconds,
                    const std::string& source);
// Waits for the children that were left to exit on their own.
void ReapChildren();

}  // namespace kevhost

#endif
