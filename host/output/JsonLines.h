// A run as JSON Lines: a "construction" record per tooltip item whose
// constructor reported something, a "request" record per request and a
// "summary" record at the end, each tagged with the scene it comes from and
// its position among the scenes of the command line (from 1), which tells
// apart a scene given twice.
#ifndef JsonLines_h
#define JsonLines_h

#include "Results.h"
#include "Text.h"

#include <string>

namespace kevhost {

std::string JsonLines(const RunResult& run, const std::string& scene, int position);
// The same handed to `sink` a block at a time.
void WriteJsonLines(const RunResult& run, const std::string& scene, int position,
                    const TextSink& sink);

}  // namespace kevhost

#endif
