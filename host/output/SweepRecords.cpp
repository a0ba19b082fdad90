#include "SweepRecords.h"

#include "RecordJson.h"
#include "SweepTable.h"

#include <stdexcept>

namespace kevhost {
namespace {

// The members a faulted run's record takes from what its request answered,
// each null when the run gave no results.
constexpr const char* kAnsweredKeys[] = {"result",     "hresult", "out",
                                         "assertions", "effects", "printed"};

// The record of a faulted run, as --json gives it.
Json FaultJson(const FaultedRun& run, const RequestSweep& request, const std::string& sceneName) {
  Json record = {{"record", "fault"},
                 {"scene", sceneName},
                 {"request", run.request},
                 {"object", request.object},
                 {"interface", request.interface},
                 {"operation", request.operation},
                 {"call", run.call},
                 {"calls", request.calls.size()},
                 {"mode", ModeName(run)},
                 {"failed", run.failed},
                 {"class", OutcomeName(run.outcome)}};
  const Json answered = run.answered ? RequestJson(*run.answered) : Json::object();
  for (const char* key : kAnsweredKeys)
    record[key] = answered.contains(key) ? answered[key] : Json(nullptr);
  record["alive"] = run.alive ? AliveJson(*run.alive) : Json(nullptr);
  record["differs"] = run.differs;
  record["signal"] = run.signal.empty() ? Json(nullptr) : Json(run.signal);
  record["exit"] = run.exitStatus ? Json(*run.exitStatus) : Json(nullptr);
  record["errors"] = run.errors ? Json(*run.errors) : Json(nullptr);
  return record;
}

const char* ModeOf(const SweepIdentity& of) {
  return of.transient && of.persistent ? "both" : of.persistent ? "persistent" : "transient";
}

// The whole plan, which every shard's part carries alike: what the sweep is
// of, and each swept request with its unfaulted answer and calls.
Json PlanJson(const SweepResult& sweep, const SweepIdentity& of) {
  Json requests = Json::array();
  for (const RequestSweep& r : sweep.requests) {
    Json request = RequestJson(r.unfaulted);
    request["calls"] = r.calls;
    requests.push_back(std::move(request));
  }
  return {{"runs", sweep.planRuns},
          {"digest", of.digest},
          {"mode", ModeOf(of)},
          {"request", of.onlyRequest ? Json(of.onlyRequest) : Json(nullptr)},
          {"devStage", of.developmentStage},
          {"requests", std::move(requests)}};
}

// The last record: the runs per outcome, the shard and the plan, and the verdict.
Json SummaryJson(const SweepResult& sweep, const SweepIdentity& of) {
  Json outcomes = Json::object();
  for (int i = 0; i < kOutcomes; ++i) {
    const Outcome outcome = static_cast<Outcome>(i);
    outcomes[OutcomeName(outcome)] = CountOf(sweep, outcome);
  }
  return {{"record", "summary"},
          {"scene", of.scene},
          {"requests", sweep.requests.size()},
          {"calls", SweptCalls(sweep)},
          {"runs", sweep.runs.size()},
          {"planned", sweep.planned},
          {"shard", {{"index", sweep.shard.index}, {"count", sweep.shard.count}}},
          {"plan", PlanJson(sweep, of)},
          {"outcomes", std::move(outcomes)},
          {"verdict", sweep.Failed()      ? "failed"
                      : sweep.interrupted ? "interrupted"
                                          : "passed"},
          {"interrupted", sweep.interrupted}};
}

Outcome OutcomeNamed(const std::string& name) {
  for (int i = 0; i < kOutcomes; ++i)
    if (name == OutcomeName(static_cast<Outcome>(i))) return static_cast<Outcome>(i);
  throw std::invalid_argument("no outcome is named '" + name + "'");
}

template <class Value>
std::optional<Value> Optional(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return value.get<Value>();
}

}  // namespace

std::string SweepJsonLines(const SweepResult& sweep, const SweepIdentity& of) {
  std::string text;
  for (const FaultedRun& run : sweep.runs)
    text += JsonText(FaultJson(run, sweep.Request(run.request), of.scene)) + "\n";
  return text + JsonText(SummaryJson(sweep, of)) + "\n";
}

void PlanFromJson(const Json& plan, SweepResult& sweep, SweepIdentity& of) {
  sweep.planRuns = plan.at("runs").get<size_t>();
  of.digest = plan.at("digest").get<std::string>();
  const std::string mode = plan.at("mode").get<std::string>();
  if (mode != "both" && mode != "transient" && mode != "persistent")
    throw std::invalid_argument("no mode is named '" + mode + "'");
  of.transient = mode != "persistent";
  of.persistent = mode != "transient";
  of.onlyRequest = Optional<int>(plan.at("request")).value_or(0);
  of.developmentStage = plan.at("devStage").get<bool>();
  for (const Json& request : plan.at("requests")) {
    RequestSweep r;
    r.unfaulted = RequestFromJson(request);
    r.index = r.unfaulted.index;
    r.object = r.unfaulted.object;
    r.interface = r.unfaulted.interface();
    r.operation = r.unfaulted.operation();
    r.calls = request.at("calls").get<std::vector<std::string>>();
    if (!sweep.requests.empty() && sweep.requests.back().index >= r.index)
      throw std::invalid_argument("the plan's requests are not in the order of their numbers");
    sweep.requests.push_back(std::move(r));
  }
}

FaultedRun FaultFromJson(const Json& record) {
  FaultedRun run;
  run.request = record.at("request").get<int>();
  run.call = record.at("call").get<int>();
  const std::string mode = record.at("mode").get<std::string>();
  if (mode != "transient" && mode != "persistent")
    throw std::invalid_argument("no run's mode is named '" + mode + "'");
  run.persistent = mode == "persistent";
  run.failed = record.at("failed").get<std::string>();
  run.outcome = OutcomeNamed(record.at("class").get<std::string>());
  // A run that gave its results answered lists, its reports at least.
  if (!record.at("assertions").is_null()) run.answered = RequestFromJson(record);
  if (!record.at("alive").is_null()) run.alive = AliveFromJson(record["alive"]);
  run.differs = record.at("differs").get<std::vector<int>>();
  run.signal = Optional<std::string>(record.at("signal")).value_or("");
  run.exitStatus = Optional<int>(record.at("exit"));
  run.errors = Optional<std::string>(record.at("errors"));
  return run;
}

}  // namespace kevhost
