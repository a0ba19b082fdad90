// Runs a piece of work in a child process forked from this one, so that
// whatever the work does to its process (a crash, a sanitizer's stop, an
// endless loop) is seen from outside and reported, not suffered.
#ifndef Isolated_h
#define Isolated_h

#include "SceneText.h"

#include <functional>
#include <string>

namespace kevhost {

struct Isolated {
  bool delivered = false;  // the child handed back its record and exited normally
  Json record;             // what the work answered, when delivered
  std::string signal;      // the signal that ended the child ("SIGSEGV"), or empty
  int exitStatus = 0;      // the child's exit status, when it exited
  bool timedOut = false;   // the child was stopped after `timeoutSeconds`
  std::string errors;      // what the child wrote on standard error, the start of it
};

// A child that handed back its record whole counts as delivered then: it is
// left to exit on its own, and reaped by a later call or ReapFinishing.
Isolated RunIsolated(const std::function<Json()>& work, int timeoutSeconds);
// Waits for the children that were left to exit on their own.
void ReapFinishing();

}  // namespace kevhost

#endif
