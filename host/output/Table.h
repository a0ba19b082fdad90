// A run as a table to read: a line per request with its result and out
// values, under it what it reported, printed and caused (and, when traced,
// the platform calls it made), and a summary line.
#ifndef Table_h
#define Table_h

#include "Results.h"
#include "Text.h"

#include <string>

namespace kevhost {

std::string RunTable(const RunResult& run, const std::string& scene);
// The same handed to `sink` a block at a time.
void WriteRunTable(const RunResult& run, const std::string& scene, const TextSink& sink);

}  // namespace kevhost

#endif
