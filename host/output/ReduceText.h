// What kevhost reduce says on standard error: its progress line, and the
// line that sums the reduction up.
#ifndef ReduceText_h
#define ReduceText_h

#include "Reduce.h"

#include <string>

namespace kevhost {

// "reduce: 12 of 2000 elements (1.2 KB of 650 KB), 48 tries, 9 s"
std::string ReduceProgressText(const ReduceProgress& progress);
// "SCENE: reduced from 2000 elements (650 KB) to 12 (1.2 KB) in 48 tries, 9.3 s"
std::string ReduceSummaryText(const std::string& scene, const ReduceProgress& progress);

}  // namespace kevhost

#endif
