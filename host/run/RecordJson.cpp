#include "RecordJson.h"

#include "SceneNode.h"

namespace kevhost {
namespace {

Json TraceJson(const Trace& trace) {
  Json calls = Json::array();
  for (const TraceCall& c : trace.calls) {
    Json call = {{"call", c.call}};
    if (!c.interface.empty()) {
      call["interface"] = c.interface;
      call["operation"] = c.operation;
    }
    calls.push_back(std::move(call));
  }
  return {{"calls", std::move(calls)},
          {"aliveBefore", trace.aliveBefore},
          {"aliveAfter", trace.aliveAfter}};
}

Trace TraceFromJson(const Json& json) {
  Trace trace;
  for (const Json& c : json.at("calls"))
    trace.calls.push_back(
        {c.at("call"), c.value("interface", std::string()), c.value("operation", std::string())});
  trace.aliveBefore = json.at("aliveBefore");
  trace.aliveAfter = json.at("aliveAfter");
  return trace;
}

Effects EffectsFromJson(const Json& json) {
  Effects effects;
  if (json.contains("written"))
    for (const Json& e : json["written"])
      effects.written.push_back({e["object"], e["what"], e["value"]});
  if (json.contains("actions"))
    for (const Json& e : json["actions"]) effects.actions.push_back({e["operation"], e["detail"]});
  if (json.contains("selection")) effects.selection = json["selection"].get<Selection>();
  return effects;
}

}  // namespace

Json EffectsJson(const Effects& effects) {
  Json json = Json::object();
  if (!effects.written.empty()) {
    Json& written = json["written"] = Json::array();
    for (const WrittenEffect& e : effects.written)
      written.push_back({{"object", e.object}, {"what", e.what}, {"value", e.value}});
  }
  if (!effects.actions.empty()) {
    Json& actions = json["actions"] = Json::array();
    for (const SessionAction& e : effects.actions)
      actions.push_back({{"operation", e.operation}, {"detail", e.detail}});
  }
  if (effects.selection) json["selection"] = *effects.selection;
  return json;
}

Json RequestJson(const RequestResult& r, Json record) {
  record["request"] = r.index;
  record["object"] = r.object;
  record["interface"] = r.interface;
  record["operation"] = r.operation;
  record["result"] = r.answer.code ? Json(CodeName(*r.answer.code)) : Json(nullptr);
  record["hresult"] = r.answer.code ? Json(*r.answer.code) : Json(nullptr);
  record["out"] = r.answer.out;
  record["assertions"] = r.reports.assertions;
  record["effects"] = EffectsJson(r.effects);
  record["printed"] = r.reports.printed;
  if (r.trace) record["trace"] = TraceJson(*r.trace);
  return record;
}

RequestResult RequestFromJson(const Json& record) {
  RequestResult r;
  r.index = record.at("request");
  r.object = record.at("object");
  r.interface = record.at("interface");
  r.operation = record.at("operation");
  if (!record.at("hresult").is_null()) r.answer.code = record["hresult"].get<int32_t>();
  r.answer.out = record.at("out");
  r.reports.assertions = record.at("assertions").get<std::vector<std::string>>();
  r.reports.printed = record.at("printed").get<std::vector<std::string>>();
  r.effects = EffectsFromJson(record.at("effects"));
  if (record.contains("trace")) r.trace = TraceFromJson(record["trace"]);
  return r;
}

Json AliveJson(const std::vector<QORStandIn::AuditRow>& rows) {
  Json alive = Json::array();
  for (const QORStandIn::AuditRow& row : rows)
    alive.push_back({{"class", row.className}, {"objects", row.objects}, {"references", row.refs}});
  return alive;
}

std::vector<QORStandIn::AuditRow> AliveFromJson(const Json& rows) {
  std::vector<QORStandIn::AuditRow> alive;
  for (const Json& row : rows)
    alive.push_back({row.at("class"), row.at("objects"), row.at("references")});
  return alive;
}

}  // namespace kevhost
