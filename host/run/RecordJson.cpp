/*
 * Turns request results, their effects and traces, and the rows of objects alive into JSON, and
 * reads them back. RequestMembers walks a record's members for both writers: RequestJson stores
 * each in a document, AppendRequestJson writes each as text, so a member added there shows in
 * both. RequestFromJson has to be taught it separately; it passes over "result", which is derived
 * from the code. Empty effects and calls without an interface leave their keys out, and the
 * readers take such a missing key as empty.
 */
#include "RecordJson.h"

#include "CodeNames.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <string_view>

namespace kevhost {
namespace {

Json TraceJson(const Trace& trace) {
  Json calls = Json::array();
  for (const TraceCall& c : trace.calls) {
    Json call = {{"call", c.call}};
    // A call without an interface leaves both keys out, its operation too; TraceFromJson reads
    // them back as empty strings.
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
  // Each key is looked for first, since [] on a constant document must not be given a missing key.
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

namespace {

// The one list of a request record's members, in order: `put(key, value)`
// for each, the value an int, a string, a Json, a list of lines, the
// effects or the trace, for the caller to store or to write.
template <class Put>
void RequestMembers(const RequestResult& r, Put&& put) {
  put("request", r.index);
  put("object", r.object);
  put("interface", r.interface());
  put("operation", r.operation());
  // Without a code both "result" and "hresult" are null, which RequestFromJson reads back as no
  // code.
  put("result", r.answer.code ? std::optional(CodeName(*r.answer.code)) : std::nullopt);
  put("hresult", r.answer.code);
  put("out", r.answer.out);
  put("assertions", r.reports().assertions);
  put("effects", r.effects());
  put("printed", r.reports().printed);
  if (const Trace* trace = r.trace()) put("trace", *trace);
}

// A member's value as the record holds it.
Json MemberJson(const Effects& effects) { return EffectsJson(effects); }
Json MemberJson(const Trace& trace) { return TraceJson(trace); }
template <class Value>
Json MemberJson(const std::optional<Value>& value) {
  return value ? Json(*value) : Json(nullptr);
}
template <class Value>
Json MemberJson(const Value& value) {
  return Json(value);
}

// A member's value as JSON text: what is plain written at once, the rest
// through its document.
void AppendMember(std::string& text, int value) { AppendJsonNumber(text, int64_t{value}); }
void AppendMember(std::string& text, const std::string& value) { AppendJsonString(text, value); }
void AppendMember(std::string& text, const Json& value) { AppendJson(text, value); }
// The int and string overloads must stay above this template: lookup by argument type does not
// reach this namespace for them, so an overload declared further down would not be found.
template <class Value>
void AppendMember(std::string& text, const std::optional<Value>& value) {
  if (value)
    AppendMember(text, *value);
  else
    text += "null";
}
void AppendMember(std::string& text, const std::vector<std::string>& lines) {
  text += '[';
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += ',';
    AppendJsonString(text, lines[i]);
  }
  text += ']';
}
// The short cut must agree with EffectsJson: a count of 0 has to mean that it would write no
// member.
void AppendMember(std::string& text, const Effects& effects) {
  if (effects.Count() == 0)
    text += "{}";
  else
    text += JsonText(EffectsJson(effects));
}
template <class Value>
void AppendMember(std::string& text, const Value& value) {
  text += JsonText(MemberJson(value));
}

// `,"KEY":` written in one piece, not three: a record has ten of them. The
// keys are the record's own names, which need no escape.
void AppendMemberKey(std::string& text, std::string_view key) {
  // The 4 are the comma, the two quotes and the colon: the key "out" grows the text by 7
  // characters.
  const size_t at = text.size();
  text.resize(at + key.size() + 4);
  char* lead = &text[at];
  *lead++ = ',';
  *lead++ = '"';
  lead = std::copy(key.begin(), key.end(), lead);
  *lead++ = '"';
  *lead = ':';
}

}  // namespace

// Members already in `record` stay, save those under one of the request's own keys, which are
// overwritten.
Json RequestJson(const RequestResult& r, Json record) {
  RequestMembers(r, [&](const char* key, const auto& value) { record[key] = MemberJson(value); });
  return record;
}

// The text begins with a comma, so the caller has to open the object and write a first member
// before this, and close the object after it.
void AppendRequestJson(std::string& text, const RequestResult& r) {
  RequestMembers(r, [&](std::string_view key, const auto& value) {
    AppendMemberKey(text, key);
    AppendMember(text, value);
  });
}

// at() throws when a member is missing; "trace" alone may be absent, as an untraced request has
// none. The extras are made only when there is something to put in them.
RequestResult RequestFromJson(const Json& record) {
  RequestResult r;
  r.index = record.at("request");
  r.object = record.at("object");
  r.name = &NamedOperation(record.at("interface").get_ref<const std::string&>(),
                           record.at("operation").get_ref<const std::string&>());
  if (!record.at("hresult").is_null()) r.answer.code = record["hresult"].get<int32_t>();
  r.answer.out = record.at("out");
  ModuleOutput reports{record.at("assertions").get<std::vector<std::string>>(),
                       record.at("printed").get<std::vector<std::string>>()};
  if (!reports.Empty()) r.extras.Make().reports = std::move(reports);
  Effects effects = EffectsFromJson(record.at("effects"));
  if (effects.Count()) r.extras.Make().effects = std::move(effects);
  if (record.contains("trace")) r.extras.Make().trace = TraceFromJson(record["trace"]);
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

// "A.cpp(42)" becomes "A.cpp({line})", and "A.cpp:  42]" becomes "A.cpp:  {line}]", with $1
// keeping the spaces. The short pattern takes digits in parentheses wherever they stand in the
// line. Both patterns are compiled once, on the first call.
std::string WithAnySourceLine(const std::string& assertion) {
  static const std::regex kShortLine(R"(\(\d+\))"), kLongLine(R"(:(\s*)\d+\])");
  return std::regex_replace(std::regex_replace(assertion, kShortLine, "({line})"), kLongLine,
                            ":$1{line}]");
}

}  // namespace kevhost
