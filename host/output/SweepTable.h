// A sweep's results as a table to read: per request the runs by outcome,
// what the outcomes that occur mean, then the runs that need a look, the
// most serious first, and the verdict (SweepRecords.h has its JSON Lines).
#ifndef SweepTable_h
#define SweepTable_h

#include "Sweep.h"

#include <string>

namespace kevhost {

// The table ends with a line that says so when the sweep was interrupted.
std::string SweepTable(const SweepResult& sweep, const std::string& sceneName);
// The line that says how far a sweep has come: runs done of all, those that
// fail the sweep so far, and the time left at the pace so far.
std::string SweepProgressText(const SweepProgress& progress);

// The runs that came to the outcome.
size_t CountOf(const SweepResult& sweep, Outcome outcome);
// "transient" or "persistent".
const char* ModeName(const FaultedRun& run);
// The platform calls of the swept requests' unfaulted runs.
size_t SweptCalls(const SweepResult& sweep);
// "3 requests, 20 platform calls, 40 runs".
std::string SweepCounts(const SweepResult& sweep);

}  // namespace kevhost

#endif
