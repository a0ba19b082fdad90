// What each request made of the platform: the calls it made, in order, as
// the stand-in's fault gates hand them over, and the objects alive before
// and after it. Needs the stand-in's checks, which count the calls and keep
// the ledger (RequireChecks).
#ifndef Trace_h
#define Trace_h

#include "Runner.h"

#include <string>
#include <vector>

namespace kevhost {

// Fills each request's trace.
class TraceHooks : public RequestHooks {
 public:
  void Before(int index) override;
  void After(RequestResult& result) override;

 private:
  int _aliveBefore = 0;
};

// The names of the platform calls in a traced request, in order.
std::vector<std::string> TracedCalls(const RequestResult& result);

}  // namespace kevhost

#endif
