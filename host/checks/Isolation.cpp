/*
 * Carries a run from a child process to its parent, and on to a further process if need be, as
 * JSON text. RunAnswer runs the work in the child and writes the run, or the failure that stopped
 * it; IsolatedOf joins what came back with how the child ended. RunJson and RunFromJson mirror
 * each other and must change together.
 */
#include "Isolation.h"

#include "ChildProcess.h"
#include "RecordJson.h"

namespace kevhost {
namespace {

// The run as the child hands it over the pipe.
Json RunJson(const ChildRun& run) {
  // A failure goes alone, without the records of the run; RunFromJson tests for it first for the
  // same reason.
  if (run.failure) {
    const Failure& f = *run.failure;
    return {{"failure",
             {{"status", f.Status()},
              {"source", f.Source()},
              {"place", f.Place()},
              {"message", f.Message()}}}};
  }
  Json construction = Json::array();
  // Constructions and digests are written as plain arrays, whose places carry the meaning:
  // RunFromJson reads them back by index, so a field added or moved here must be so there too.
  for (const Construction& c : run.construction)
    construction.push_back({c.item, c.kind, c.reports.assertions, c.reports.printed});
  Json requests = Json::array();
  for (const RequestResult& r : run.requests) requests.push_back(RequestJson(r));
  Json digests = Json::array();
  for (const QORStandIn::WorldDigest& d : run.digests)
    digests.push_back({d.objects, d.model, d.session, d.logs, d.effects});
  return {{"construction", std::move(construction)}, {"requests", std::move(requests)},
          {"alive", AliveJson(run.alive)},           {"injected", run.injected},
          {"digests", std::move(digests)},           {"differs", run.differs}};
}

ChildRun RunFromJson(const Json& json) {
  ChildRun run;
  if (json.contains("failure")) {
    const Json& f = json["failure"];
    run.failure =
        Failure(f.at("status").get<ExitStatus>(), f.at("source"), f.at("place"), f.at("message"));
    return run;
  }
  for (const Json& c : json.at("construction"))
    run.construction.push_back({c[0], c[1], {c[2], c[3]}});
  for (const Json& r : json.at("requests")) run.requests.push_back(RequestFromJson(r));
  run.alive = AliveFromJson(json.at("alive"));
  run.injected = json.at("injected");
  for (const Json& d : json.at("digests")) run.digests.push_back({d[0], d[1], d[2], d[3], d[4]});
  run.differs = json.at("differs").get<std::vector<int>>();
  return run;
}

}  // namespace

std::string ChildRunText(const ChildRun& run) { return JsonText(RunJson(run)); }
ChildRun ChildRunFromText(const std::string& text) { return RunFromJson(Json::parse(text)); }

namespace {

// The child's end, and its run from the answer when the child handed one back.
Isolated IsolatedOf(const ChildEnd& end, const Json& answer) {
  Isolated result;
  result.signal = end.signal;
  result.exitStatus = end.exitStatus;
  result.timedOut = end.timedOut;
  result.errors = end.errors;
  result.delivered = end.finished && answer.is_object();
  if (result.delivered) result.run = RunFromJson(answer);
  return result;
}

ChildEnd RunChild(const std::function<ChildRun()>& work, int timeoutSeconds,
                  const std::string& source) {
  return RunInChild([&] { return RunAnswer(work); }, timeoutSeconds, source);
}

}  // namespace

// `run` is assigned only if the work returns, so a failure never comes with half a run.
std::string RunAnswer(const std::function<ChildRun()>& work) {
  ChildRun run;
  if (std::optional<Failure> failure = Attempt([&] { run = work(); })) run.failure = failure;
  return ChildRunText(run);
}

Isolated IsolatedFromEnd(const ChildEnd& end) {
  // Parsing with exceptions off turns a damaged answer into a discarded value, which is no object
  // and so reads as not delivered.
  return IsolatedOf(end, end.finished ? Json::parse(end.answer, nullptr, false) : Json());
}

// Splices the answer in as text: `rest` loses its opening brace and follows the answer. An
// unfinished child gives {"answer":null, and then the other fields. A finished answer must be
// valid JSON, since IsolatedFromText parses the whole and throws otherwise.
std::string IsolatedText(const ChildEnd& end) {
  const std::string rest = JsonText({{"finished", end.finished},
                                     {"signal", end.signal},
                                     {"exit", end.exitStatus},
                                     {"timedOut", end.timedOut},
                                     {"errors", end.errors}});
  // The answer as the child wrote it, unread: the process it goes to reads it.
  return "{\"answer\":" + (end.finished ? end.answer : std::string("null")) + "," + rest.substr(1);
}

Isolated RunIsolated(const std::function<ChildRun()>& work, int timeoutSeconds,
                     const std::string& source) {
  return IsolatedFromEnd(RunChild(work, timeoutSeconds, source));
}

std::string RunIsolatedText(const std::function<ChildRun()>& work, int timeoutSeconds,
                            const std::string& source) {
  return IsolatedText(RunChild(work, timeoutSeconds, source));
}

Isolated IsolatedFromText(const std::string& text) {
  const Json json = Json::parse(text);
  ChildEnd end;
  end.finished = json.at("finished");
  end.signal = json.at("signal");
  end.exitStatus = json.at("exit");
  end.timedOut = json.at("timedOut");
  end.errors = json.at("errors");
  // The answer is passed on already parsed; end.answer stays empty.
  return IsolatedOf(end, json.at("answer"));
}

}  // namespace kevhost
