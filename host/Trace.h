// What each request made of the platform: the calls it made, in order, as
// the stand-in's fault gates name them, and the objects alive before and
// after it. Needs the stand-in's checks, which count the calls and keep the
// ledger; a build without them has no trace (kChecksBuilt).
#ifndef Trace_h
#define Trace_h

#include "Runner.h"

#include <string>
#include <vector>

namespace kevhost {

constexpr bool kChecksBuilt = QOR_STANDIN_CHECKS != 0;

// Fills each request's `trace`: {"calls": [...], "aliveBefore": n, "aliveAfter": n}.
class TraceHooks : public RequestHooks {
 public:
  void Before(int index) override;
  void After(RequestResult& result) override;

 private:
  int _aliveBefore = 0;
};

// A platform call as its gate names it, with its interface and operation
// where it is an interface's call: {"call": ..., "interface": ..., "operation": ...}.
Json CallJson(const std::string& gateName);

// The names of the platform calls in a traced request, in order.
std::vector<std::string> TracedCalls(const Json& trace);

// The trace as lines of the run's table, under its request.
std::vector<std::string> TraceLines(const Json& trace);

// Objects and geometry values that the ledger holds now.
int AliveCount();

}  // namespace kevhost

#endif
