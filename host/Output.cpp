#include "Output.h"

#include "Trace.h"

#include <algorithm>
#include <vector>

namespace kevhost {
namespace {

std::string Pad(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ResultText(const RequestResult& r) {
  return r.answer.code ? CodeName(*r.answer.code) : "-";
}

std::string OutText(const Json& out) {
  if (out.is_null()) return "(no such interface)";
  std::string text;
  for (const auto& [key, value] : out.items()) text += (text.empty() ? "" : "  ") + key + "=" + JsonText(value);
  return text;
}

// One line per effect: what was written where, what the session did, what is selected now.
std::vector<std::string> EffectLines(const std::string& kind, const Json& value) {
  std::vector<std::string> lines;
  for (const Json& e : value.is_array() ? value : Json::array({value})) {
    if (kind == "written" && e.is_object())
      lines.push_back("wrote " + e.value("object", "") + ": " + e.value("what", "") + " = " + e.value("value", ""));
    else if (kind == "actions" && e.is_object())
      lines.push_back(e.value("operation", "") + " " + e.value("detail", ""));
    else
      lines.push_back(kind + " " + JsonText(e));
  }
  if (kind == "selection") lines = {"selection now " + JsonText(value)};
  return lines;
}

Json RequestJson(const RequestResult& r) {
  Json line = Json::object();
  line["request"] = r.index;
  line["object"] = r.object;
  line["interface"] = r.interface;
  line["operation"] = r.operation;
  line["result"] = r.answer.code ? Json(CodeName(*r.answer.code)) : Json(nullptr);
  line["hresult"] = r.answer.code ? Json(*r.answer.code) : Json(nullptr);
  line["out"] = r.answer.out;
  line["assertions"] = r.assertions;
  line["effects"] = r.effects;
  line["printed"] = r.printed;
  if (!r.trace.is_null()) line["trace"] = r.trace;
  return line;
}

std::string JsonLines(const RunResult& run) {
  std::string text;
  for (const RequestResult& r : run.requests) text += JsonText(RequestJson(r)) + "\n";
  return text;
}

std::string Table(const RunResult& run) {
  size_t objectWidth = 6, callWidth = 9, resultWidth = 6;
  for (const RequestResult& r : run.requests) {
    objectWidth = std::max(objectWidth, r.object.size());
    callWidth = std::max(callWidth, r.interface.size() + 1 + r.operation.size());
    resultWidth = std::max(resultWidth, ResultText(r).size());
  }
  std::string text;
  for (const std::string& line : run.construction) text += "construction: assertion: " + line + "\n";
  for (const std::string& line : run.constructionPrinted) text += "construction: printed: " + line + "\n";
  text += Pad("#", 4) + Pad("object", objectWidth + 2) + Pad("operation", callWidth + 2) +
                     Pad("result", resultWidth + 2) + "out\n";
  for (const RequestResult& r : run.requests) {
    text += Pad(std::to_string(r.index), 4) + Pad(r.object, objectWidth + 2) +
            Pad(r.interface + "." + r.operation, callWidth + 2) + Pad(ResultText(r), resultWidth + 2) +
            OutText(r.answer.out) + "\n";
    for (const std::string& line : r.assertions) text += "    assertion: " + line + "\n";
    for (const auto& [kind, value] : r.effects.items())
      for (const std::string& line : EffectLines(kind, value)) text += "    effect: " + line + "\n";
    for (const std::string& line : r.printed) text += "    printed: " + line + "\n";
    if (!r.trace.is_null())
      for (const std::string& line : TraceLines(r.trace)) text += "    trace: " + line + "\n";
  }
  return text;
}

}  // namespace kevhost
