// The results of a run, as a readable table or as JSON Lines: a record per
// tooltip item whose constructor reported something, one per request and a
// summary, each tagged with the scene it comes from.
#ifndef Output_h
#define Output_h

#include "Runner.h"

#include <string>
#include <vector>

namespace kevhost {

// `position`: the scene's place among the scenes of the command line, from
// 1, which tells apart a scene given twice.
std::string JsonLines(const RunResult& run, const std::string& scene, int position);
std::string Table(const RunResult& run, const std::string& scene);
// One request as the JSON Lines give it.
Json RequestJson(const RequestResult& r, const std::string& scene, int position);

// "1 request", "2 requests": a count and its noun, which takes an s in the plural.
std::string Count(size_t count, const std::string& noun);

// A value on one line. Text the module handed back need not be valid
// UTF-8; the output stays valid.
std::string JsonText(const Json& value);

// Pieces of the table: the result code's name ("-" for a value), the out
// values as name=value pairs, and one line per effect of a kind.
std::string ResultText(const RequestResult& r);
std::string OutText(const Json& out);
std::vector<std::string> EffectLines(const std::string& kind, const Json& value);

}  // namespace kevhost

#endif
