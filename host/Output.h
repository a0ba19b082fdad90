// The results of a run, as a readable table or as JSON Lines: a record per
// tooltip item whose constructor reported something, one per request and a
// summary, each tagged with the scene it comes from.
#ifndef Output_h
#define Output_h

#include "Runner.h"

#include <string>

namespace kevhost {

std::string JsonLines(const RunResult& run, const std::string& scene);
std::string Table(const RunResult& run, const std::string& scene);
// One request as the JSON Lines give it.
Json RequestJson(const RequestResult& r, const std::string& scene);

}  // namespace kevhost

#endif
