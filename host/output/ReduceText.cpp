/*
 * Formats the progress and closing lines of a reduction from one ReduceProgress, with small
 * helpers that choose units and plurals.
 */
#include "ReduceText.h"

#include "Text.h"

#include <cstdio>

namespace kevhost {
namespace {

// The units step by 1024: 1023 is still counted in bytes, 1229 gives "1.2 KB", and 1048576 is the
// first size in MB.
std::string Bytes(size_t bytes) {
  char text[32];
  if (bytes < 1024) return Count(bytes, "byte");
  std::snprintf(text, sizeof text, bytes < 1024 * 1024 ? "%.1f KB" : "%.1f MB",
                static_cast<double>(bytes) / (bytes < 1024 * 1024 ? 1024.0 : 1024.0 * 1024.0));
  return text;
}

// The format must take exactly one double and brings the unit: 9.3 reads "9 s" in the progress
// line and "9.3 s" in the summary.
std::string Seconds(double seconds, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, seconds);
  return text;
}

std::string Tries(size_t tries) { return std::to_string(tries) + (tries == 1 ? " try" : " tries"); }

}  // namespace

std::string ReduceProgressText(const ReduceProgress& p) {
  return "reduce: " + std::to_string(p.elements) + " of " + Count(p.elementsAtStart, "element") +
         " (" + Bytes(p.bytes) + " of " + Bytes(p.bytesAtStart) + "), " + Tries(p.tries) + ", " +
         Seconds(p.seconds, "%.0f s");
}

std::string ReduceSummaryText(const std::string& scene, const ReduceProgress& p) {
  return scene + ": reduced from " + Count(p.elementsAtStart, "element") + " (" +
         Bytes(p.bytesAtStart) + ") to " + std::to_string(p.elements) + " (" + Bytes(p.bytes) +
         ") in " + Tries(p.tries) + ", " + Seconds(p.seconds, "%.1f s");
}

}  // namespace kevhost
