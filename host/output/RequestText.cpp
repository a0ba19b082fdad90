/*
 * Builds the short texts and line lists that describe one request's answer, effects and trace,
 * working only from what is passed in and keeping no state. OutText is AppendOutText on an empty
 * string, so both spell out values alike.
 */
#include "RequestText.h"

#include "CodeNames.h"
#include "Printable.h"
#include "RecordJson.h"

namespace kevhost {

std::string ResultText(const RequestResult& r) {
  // The test is for a code being present, not for its value: a code of 0 still gets its name.
  return r.answer.code ? CodeName(*r.answer.code) : "-";
}

std::string OutText(const Json& out) {
  std::string text;
  AppendOutText(text, out);
  return text;
}

void AppendOutText(std::string& text, const Json& out) {
  if (out.is_null()) {
    text += "(no such interface)";
    return;
  }
  bool first = true;
  // Anything but null must be an object here, as get_ref throws for another type. An empty object
  // adds nothing; a of 1 and b of 2 give a=1 and b=2 with two spaces between.
  for (const auto& [key, value] : out.get_ref<const Json::object_t&>()) {
    if (!first) text += "  ";
    first = false;
    text += key;
    text += '=';
    AppendJson(text, value);
  }
}

std::string RequestName(const std::string& object, const std::string& interface,
                        const std::string& operation) {
  return Printable(object) + " " + interface + "." + operation;
}

std::vector<std::string> EffectLines(const Effects& effects) {
  std::vector<std::string> lines;
  for (const WrittenEffect& e : effects.written)
    lines.push_back("wrote " + e.object + ": " + e.what + " = " + e.value);
  for (const SessionAction& e : effects.actions) lines.push_back(e.operation + " " + e.detail);
  if (effects.selection) lines.push_back("selection now " + JsonText(Json(*effects.selection)));
  return lines;
}

std::vector<std::string> TraceLines(const Trace& trace) {
  std::vector<std::string> lines = {"platform calls: " + std::to_string(trace.calls.size()) +
                                    "; alive before " + std::to_string(trace.aliveBefore) +
                                    ", after " + std::to_string(trace.aliveAfter)};
  int number = 0;
  for (const TraceCall& call : trace.calls)
    lines.push_back(std::to_string(++number) + ". " +
                    (call.interface.empty() ? call.call : call.interface + "." + call.operation));
  return lines;
}

const char* ColourOf(const RequestResult& r) {
  // The absent code goes first because the tests below dereference it.
  if (!r.answer.code) return "#888888";
  if (*r.answer.code == 0) return "#1a7f37";
  if (*r.answer.code == 1) return "#b35900";
  return "#c62828";
}

}  // namespace kevhost
