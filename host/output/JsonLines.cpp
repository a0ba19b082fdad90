/*
 * Lays out a run as one JSON object per line: constructions, then requests, then the summary.
 * Construction and summary lines are serialised from Json values, while request lines are put
 * together as text around one shared head, so that WriteRows can make them slice by slice. One
 * buffer carries it all, and Pass hands it to the sink along the way.
 */
#include "JsonLines.h"

#include "RecordJson.h"
#include "Rows.h"
#include "Summary.h"

namespace kevhost {
namespace {

Json Tagged(const char* record, const std::string& scene, int position) {
  return {{"record", record}, {"scene", scene}, {"position", position}};
}

Json ConstructionJson(const Construction& c, const std::string& scene, int position) {
  Json line = Tagged("construction", scene, position);
  line["item"] = c.item;
  line["kind"] = c.kind;
  line["assertions"] = c.reports.assertions;
  line["printed"] = c.reports.printed;
  return line;
}

Json SummaryJson(const Summary& s, const std::string& scene, int position) {
  // An object from the start, so a run in which no request has a result code prints {} and not
  // null.
  Json results = Json::object();
  for (const auto& [name, count] : s.results) results[name] = count;
  Json line = Tagged("summary", scene, position);
  line["requests"] = s.requests;
  line["results"] = std::move(results);
  line["valueAnswers"] = s.valueAnswers;
  line["assertions"] = s.assertions;
  line["printed"] = s.printed;
  line["effects"] = s.effects;
  return line;
}

}  // namespace

std::string JsonLines(const RunResult& run, const std::string& scene, int position) {
  std::string text;
  WriteJsonLines(run, scene, position, Into(text));
  return text;
}

void WriteJsonLines(const RunResult& run, const std::string& scene, int position,
                    const TextSink& sink) {
  std::string text;
  for (const Construction& c : run.construction)
    text += JsonText(ConstructionJson(c, scene, position)) + "\n";
  // Each request's record written as RequestJson makes it, without the document.
  std::string head = JsonText(Tagged("request", scene, position));
  head.pop_back();  // the closing brace: the request's members follow
  WriteRows(
      run.requests.size(),
      [&run, &head](std::string& lines, size_t i) {
        lines += head;
        // The head stops right after its last value, so the comma before the first member has to
        // come from this call.
        AppendRequestJson(lines, run.requests[i]);
        lines += "}\n";
      },
      text, sink);
  // Rows may still be waiting in `text`, so the summary is appended behind them.
  text += JsonText(SummaryJson(Summarise(run), scene, position)) + "\n";
  Pass(text, sink, true);
}

}  // namespace kevhost
