// A run of a scene in a child process started from this one as it is, so
// that whatever the run does to its process (a crash, a sanitizer's stop, an
// endless loop) is seen from outside and reported, not suffered. The child
// hands its run back as records.
#ifndef Isolation_h
#define Isolation_h

#include "ChildProcess.h"
#include "Failure.h"
#include "QORStandInChecks.h"
#include "Results.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {

// What a child's run gave: its requests and what the ledger still held once
// the world was let go, or the failure that kept it from running.
struct ChildRun {
  std::optional<Failure> failure;
  std::vector<Construction> construction;  // what the tooltip items' constructors reported
  std::vector<RequestResult> requests;
  std::vector<QORStandIn::AuditRow> alive;
  int injected = 0;  // faults the stand-in injected
  // The world's digest after each request, when the child took them.
  std::vector<QORStandIn::WorldDigest> digests;
  // The requests whose output differs from the unfaulted run's, when the
  // child compared them itself.
  std::vector<int> differs;
};

struct Isolated {
  bool delivered = false;  // the child handed back its run and exited normally
  ChildRun run;            // when delivered
  std::string signal;      // the signal that ended the child ("SIGSEGV"), or empty
  int exitStatus = 0;      // the child's exit status, when it exited
  bool timedOut = false;   // the child was stopped after `timeoutSeconds`
  std::string errors;      // what the child wrote on standard error, the start of it
};

// Throws Failure (trouble) of `source` when no child can be started.
Isolated RunIsolated(const std::function<ChildRun()>& work, int timeoutSeconds,
                     const std::string& source);

// The same, as one process hands the run on to another that reads it
// (IsolatedFromText), the child's answer unread on the way.
std::string RunIsolatedText(const std::function<ChildRun()>& work, int timeoutSeconds,
                            const std::string& source);
Isolated IsolatedFromText(const std::string& text);

// What a child hands back of its run, the failure that kept it from running included.
std::string RunAnswer(const std::function<ChildRun()>& work);
// How a child ended and what it answered, as IsolatedFromText reads it.
std::string IsolatedText(const ChildEnd& end);
// The same, read.
Isolated IsolatedFromEnd(const ChildEnd& end);
// A run as text, for another process, and back.
std::string ChildRunText(const ChildRun& run);
ChildRun ChildRunFromText(const std::string& text);

}  // namespace kevhost

#endif
