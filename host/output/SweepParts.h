// The parts of a sweep made in shards, each machine of a farm its own
// share of the plan (kevhost sweep --shard K/N --json), joined again into
// the sweep the whole plan would have given: its runs in the plan's order,
// its requests with their counts, interrupted when a part was.
#ifndef SweepParts_h
#define SweepParts_h

#include "SweepRecords.h"

#include <string>
#include <vector>

namespace kevhost {

// A part's JSON Lines, and its file's name as messages give it.
struct SweepPart {
  std::string name;
  std::string text;
};

struct JoinedSweep {
  SweepResult sweep;  // the time it took is not known (negative)
  SweepIdentity of;
};

// Throws Failure (bad input), naming the part and the line where it
// applies, for a part that is not a sweep's JSON Lines or is cut short, for
// parts of different sweeps, and for a shard missing or given twice.
JoinedSweep JoinSweepParts(const std::vector<SweepPart>& parts);

}  // namespace kevhost

#endif
