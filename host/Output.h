// The results of a run, as a readable table or as JSON Lines (one object per request).
#ifndef Output_h
#define Output_h

#include "Runner.h"

#include <string>

namespace kevhost {

std::string JsonLines(const RunResult& run);
std::string Table(const RunResult& run);
// One request as the JSON Lines give it.
Json RequestJson(const RequestResult& r);

}  // namespace kevhost

#endif
