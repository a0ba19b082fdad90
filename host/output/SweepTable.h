// A sweep's results as a table to read (per request the runs by outcome,
// then the runs that need a look, the most serious first, and the verdict)
// or as JSON Lines, one "fault" record per faulted run.
#ifndef SweepTable_h
#define SweepTable_h

#include "Sweep.h"

#include <string>

namespace kevhost {

std::string SweepTable(const SweepResult& sweep, const std::string& sceneName);
std::string SweepJsonLines(const SweepResult& sweep, const std::string& sceneName);

// "transient" or "persistent".
const char* ModeName(const FaultedRun& run);
// The platform calls of the swept requests' unfaulted runs.
size_t SweptCalls(const SweepResult& sweep);

}  // namespace kevhost

#endif
