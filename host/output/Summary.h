// What a scene's summary counts over the whole run: requests, answers by
// result code, reports, printed lines and effects.
#ifndef Summary_h
#define Summary_h

#include "Results.h"

#include <string>
#include <utility>
#include <vector>

namespace kevhost {

struct Summary {
  size_t requests = 0, valueAnswers = 0, assertions = 0, printed = 0, effects = 0;
  std::vector<std::pair<std::string, size_t>> results;  // by code, in order of first answer
};

Summary Summarise(const RunResult& run);

}  // namespace kevhost

#endif
