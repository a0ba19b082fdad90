#include "Trace.h"

#include "QORStandInChecks.h"

namespace kevhost {
namespace {

// Objects and geometry values that the ledger holds now.
int AliveCount() { return static_cast<int>(QORStandIn::LiveCount()); }

}  // namespace

void TraceHooks::Before(int) {
  _aliveBefore = AliveCount();
  QORStandIn::FaultRecord();
}

void TraceHooks::After(RequestResult& result) {
  // The calls are read after recording has stopped.
  QORStandIn::FaultDisarm();
  result.extras.Make().trace = Trace{QORStandIn::FaultCalls(), _aliveBefore, AliveCount()};
}

std::vector<std::string> TracedCalls(const RequestResult& result) {
  std::vector<std::string> names;
  // A result without a trace gives an empty list.
  if (const Trace* trace = result.trace())
    for (const TraceCall& call : trace->calls) names.push_back(call.call);
  return names;
}

}  // namespace kevhost
