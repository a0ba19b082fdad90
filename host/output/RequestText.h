// A request's result as the printers show it: its result code, its out
// values, its effects and its trace as lines, and the colour of its answer.
#ifndef RequestText_h
#define RequestText_h

#include "Results.h"

#include <string>
#include <vector>

namespace kevhost {

// The result code's name, or "-" for an operation that answers a value instead.
std::string ResultText(const RequestResult& r);
// The out values as name=value pairs, or "(no such interface)".
std::string OutText(const Json& out);
// The same appended to `text`.
void AppendOutText(std::string& text, const Json& out);
// "object Interface.Operation", the object shown as it is (Printable).
std::string RequestName(const std::string& object, const std::string& interface,
                        const std::string& operation);
// One line per effect: what was written where, what the session did, what is selected now.
std::vector<std::string> EffectLines(const Effects& effects);
// The calls and the objects alive around them, a line each.
std::vector<std::string> TraceLines(const Trace& trace);
// The colour of a request's answer: green S_OK, orange S_FALSE, red a failure, grey a value.
const char* ColourOf(const RequestResult& r);

}  // namespace kevhost

#endif
