#include "Isolation.h"

#include "ChildProcess.h"
#include "RecordJson.h"

namespace kevhost {
namespace {

// The run as the child hands it over the pipe.
Json RunJson(const ChildRun& run) {
  if (run.failure) {
    const Failure& f = *run.failure;
    return {{"failure",
             {{"status", f.Status()},
              {"source", f.Source()},
              {"place", f.Place()},
              {"message", f.Message()}}}};
  }
  Json requests = Json::array();
  for (const RequestResult& r : run.requests) requests.push_back(RequestJson(r));
  return {{"requests", std::move(requests)},
          {"alive", AliveJson(run.alive)},
          {"injected", run.injected}};
}

ChildRun RunFromJson(const Json& json) {
  ChildRun run;
  if (json.contains("failure")) {
    const Json& f = json["failure"];
    run.failure =
        Failure(f.at("status").get<ExitStatus>(), f.at("source"), f.at("place"), f.at("message"));
    return run;
  }
  for (const Json& r : json.at("requests")) run.requests.push_back(RequestFromJson(r));
  run.alive = AliveFromJson(json.at("alive"));
  run.injected = json.at("injected");
  return run;
}

}  // namespace

Isolated RunIsolated(const std::function<ChildRun()>& work, int timeoutSeconds,
                     const std::string& source) {
  const ChildEnd end = RunInChild(
      [&] {
        ChildRun run;
        if (std::optional<Failure> failure = Attempt([&] { run = work(); })) run.failure = failure;
        return JsonText(RunJson(run));
      },
      timeoutSeconds, source);
  Isolated result;
  result.signal = end.signal;
  result.exitStatus = end.exitStatus;
  result.timedOut = end.timedOut;
  result.errors = end.errors;
  if (end.finished) {
    const Json json = Json::parse(end.answer, nullptr, false);
    result.delivered = !json.is_discarded();
    if (result.delivered) result.run = RunFromJson(json);
  }
  return result;
}

}  // namespace kevhost
