#include "SweepWorkers.h"

#include "ChildProcess.h"
#include "Environment.h"
#include "Module.h"
#include "RecordJson.h"
#include "Scene.h"
#include "StartedProcess.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace kevhost {

using namespace sweep;

namespace {

// What a worker writes on standard error as each run begins: its parent
// times the run from there, and keeps what follows as the run's errors.
const std::string kRunBegins = "\x1ekevhost: a run begins\x1e\n";
// As much of a run's standard error as its record keeps, as a forked run's.
constexpr size_t kErrorsKept = 16 * 1024;
constexpr auto kNever = std::chrono::steady_clock::time_point::max();

// What a worker is told first: the module, the scene, the stage; then the
// scene's text; then the unfaulted run's records, or nothing for a worker
// that makes the unfaulted run itself.
std::vector<std::string> Header(const SweepOptions& options, const std::string& sceneName,
                                const std::string& unfaulted) {
  const Json header = {{"module", options.modulePath},
                       {"scene", sceneName},
                       {"developmentStage", options.developmentStage}};
  return {JsonText(header), options.sceneText ? *options.sceneText : std::string(), unfaulted};
}

// A worker as its parent sees it.
struct Slot {
  std::unique_ptr<StartedProcess> process;
  size_t position = 0;        // the requests it has carried out, faulted runs that left nothing included
  std::optional<size_t> run;  // the run it was given, until its record came
  bool begun = false;         // that run has begun
  bool timedOut = false;      // and was stopped for its time
  std::chrono::steady_clock::time_point deadline = kNever;
  std::string channel;  // what came on its channel, short of a whole message
  std::string errors;   // its standard error since its run began (before: since it started)
  int open = 2;         // its channel and standard error, until they close
};

// The runs not yet given to a worker, by request; those of a request in the plan's order.
using Pending = std::map<size_t, std::vector<size_t>>;

class StartedSweep {
 public:
  StartedSweep(const SweepOptions& options, std::string source, std::vector<std::string> header)
      : _options(options), _source(std::move(source)), _header(std::move(header)) {}

  // Drives the workers until `pending` is done, or ^C; `give` tells a
  // worker its run, `take` takes a run's end.
  bool Drive(Pending& pending, size_t jobs,
             const std::function<std::string(size_t run)>& give,
             const std::function<void(size_t run, const Isolated&)>& take) {
    _give = &give;
    _take = &take;
    _pending = &pending;
    StartWanted(jobs);
    while (!_slots.empty()) {
      const std::optional<Arrival> arrival = _inbox.Next(EarliestDeadline());
      if (!arrival && InterruptCame()) {
        _slots.clear();
        return false;
      }
      if (arrival)
        Receive(*arrival);
      else
        StopLate();
      EndClosed();
      StartWanted(jobs);
    }
    return true;
  }

 private:
  void StartWanted(size_t jobs) {
    while (_slots.size() < jobs && !_pending->empty()) {
      const size_t key = _nextKey++;
      Slot& slot = _slots[key];
      slot.process = std::make_unique<StartedProcess>(
          std::vector<std::string>{kSweepWorkerArgument}, key, _inbox, _source);
      for (const std::string& part : _header)
        if (!slot.process->Send(part)) break;
      GiveNext(slot);
    }
  }

  // The pending run of the lowest request past the worker's; none closes
  // its input, and it ends.
  void GiveNext(Slot& slot) {
    const auto next = _pending->upper_bound(slot.position);
    if (next == _pending->end()) {
      slot.process->CloseInput();
      return;
    }
    slot.run = next->second.front();
    slot.begun = false;
    next->second.erase(next->second.begin());
    slot.position = next->first;
    if (next->second.empty()) _pending->erase(next);
    slot.process->Send((*_give)(*slot.run));
  }

  std::chrono::steady_clock::time_point EarliestDeadline() const {
    auto earliest = kNever;
    for (const auto& [key, slot] : _slots) earliest = std::min(earliest, slot.deadline);
    return earliest;
  }

  void Receive(const Arrival& arrival) {
    const auto found = _slots.find(arrival.process);
    if (found == _slots.end()) return;
    Slot& slot = found->second;
    if (arrival.closed) {
      --slot.open;
      return;
    }
    if (arrival.errors) return NoteErrors(slot, arrival.bytes);
    slot.channel += arrival.bytes;
    while (std::optional<std::string> message = TakeFramed(slot.channel)) Delivered(slot, *message);
  }

  void NoteErrors(Slot& slot, const std::string& bytes) {
    slot.errors += bytes;
    const size_t marker = slot.errors.rfind(kRunBegins);
    if (marker == std::string::npos) return;
    slot.errors.erase(0, marker + kRunBegins.size());
    slot.begun = true;
    slot.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_options.timeoutSeconds);
  }

  // "1 ANSWER" from a worker that goes on, "0 ANSWER" from one that ends.
  void Delivered(Slot& slot, const std::string& message) {
    if (!slot.run) return;
    ChildEnd end;
    end.finished = true;
    end.answer = message.substr(2);
    const size_t run = *slot.run;
    slot.run.reset();
    slot.deadline = kNever;
    (*_take)(run, IsolatedFromEnd(end));
    if (message[0] == '1')
      GiveNext(slot);
    else
      slot.process->CloseInput();
  }

  void StopLate() {
    const auto now = std::chrono::steady_clock::now();
    for (auto& [key, slot] : _slots)
      if (slot.deadline <= now) {
        slot.timedOut = true;
        slot.deadline = kNever;
        slot.process->Kill();
      }
  }

  // Workers whose pipes have both closed are gone: a run they were making
  // ended with them.
  void EndClosed() {
    for (auto it = _slots.begin(); it != _slots.end();) {
      Slot& slot = it->second;
      if (slot.open > 0) {
        ++it;
        continue;
      }
      const ProcessEnd end = slot.process->Wait();
      if (slot.run) Ended(slot, end);
      it = _slots.erase(it);
    }
  }

  void Ended(const Slot& slot, const ProcessEnd& process) {
    if (!slot.begun)
      throw Failure(kTrouble, _source, "",
                    "a process of the sweep stopped before its runs were done" +
                        (slot.errors.empty() ? "" : "\n" + slot.errors));
    ChildEnd end;
    end.signal = process.signal;
    end.exitStatus = process.exitStatus;
    end.timedOut = slot.timedOut;
    end.errors = slot.errors.substr(0, kErrorsKept);
    (*_take)(*slot.run, IsolatedFromEnd(end));
  }

  const SweepOptions& _options;
  std::string _source;
  std::vector<std::string> _header;
  Inbox _inbox;  // outlives the workers, whose readers write to it
  std::map<size_t, Slot> _slots;
  size_t _nextKey = 0;
  Pending* _pending = nullptr;
  const std::function<std::string(size_t)>* _give = nullptr;
  const std::function<void(size_t, const Isolated&)>* _take = nullptr;
};

// "REQUEST CALL PERSISTENT": the run a worker is told to make.
std::string RunMessage(const PlannedRun& planned) {
  return std::to_string(planned.request->index) + " " + std::to_string(planned.call) + " " +
         (planned.persistent ? "1" : "0");
}

size_t Jobs(const SweepOptions& options, size_t runs) {
  const int wanted = options.jobs > 0 ? options.jobs : ProcessorCount();
  return std::min(runs, static_cast<size_t>(std::max(wanted, 1)));
}

// A worker's part of the sweep, once it has its scene: the unfaulted run
// alone, or runs one after the other while each leaves nothing behind.
// Answers whether it ended with its runs given back.
bool MakeRuns(BoundScene& bound, bool developmentStage, const std::string& unfaultedText,
              Channel& channel) {
  if (unfaultedText.empty()) {
    if (!ReadParentMessage()) return true;
    WriteErrors(kRunBegins);
    return channel.Send("0 " + RunAnswer([&] { return UnfaultedRun(bound, developmentStage); }));
  }
  const ChildRun records = ChildRunFromText(unfaultedText);
  const Unfaulted unfaulted{records.requests, records.digests};
  SceneSteps steps(bound, developmentStage);
  while (std::optional<std::string> message = ReadParentMessage()) {
    RequestSweep request;
    int persistent = 0;
    PlannedRun planned{&request, 0, false};
    std::istringstream(*message) >> request.index >> planned.call >> persistent;
    planned.persistent = persistent != 0;
    while (steps.Done() + 1 < static_cast<size_t>(request.index)) steps.Next();
    // Brought up to date before the run, as where the workers fork: the
    // run's own digest then folds only what its request changed.
    QORStandIn::DigestWorld();
    WriteErrors(kRunBegins);
    bool clean = false;
    const std::string answer = RunAnswer([&] {
      ChildRun run = FaultedRunOf(steps, unfaulted, planned);
      clean = true;
      return run;
    });
    // The run let the world go, or failed: the next needs a fresh world.
    const bool goesOn = clean && !steps.AllDone();
    if (!channel.Send((goesOn ? "1 " : "0 ") + answer) || !goesOn) return true;
  }
  return true;
}

}  // namespace

void ServeSweepWorker(const std::string& channelNumber) {
  BecomeStartedProcess();
  Channel channel = ParentChannel(channelNumber);
  int status = 0;
  try {
    const std::optional<std::string> header = ReadParentMessage();
    std::optional<std::string> text = ReadParentMessage();
    const std::optional<std::string> unfaulted = ReadParentMessage();
    if (!header || !text || !unfaulted) std::_Exit(1);
    const Json told = Json::parse(*header);
    LoadModule(told.at("module"));
    BoundScene bound = Bind(LoadScene(std::move(*text), told.at("scene")));
    MakeRuns(bound, told.at("developmentStage"), *unfaulted, channel);
  } catch (const std::exception& e) {
    // As a forked run says it, for the record of the run it ended.
    std::fprintf(stderr, "kevhost: the run stopped: %s\n", e.what());
    status = 3;
  }
  std::fflush(nullptr);
  // Straight out, as a forked run: the world and the module need no
  // letting go, which the process's end does at once.
  std::_Exit(status);
}

bool SweepStartsWorkers() {
  return !ChildProcessesBuilt() || EnvironmentVariable("KEVHOST_SWEEP_WORKERS") == "started";
}

Isolated UnfaultedInStartedWorker(const SweepOptions& options, const std::string& sceneName) {
  StartedSweep workers(options, sceneName, Header(options, sceneName, ""));
  Pending pending{{1, {0}}};
  Isolated result;
  // ^C is taken once the unfaulted run is over, as where the workers fork.
  const bool whole = workers.Drive(
      pending, 1, [](size_t) { return std::string("unfaulted"); },
      [&](size_t, const Isolated& isolated) { result = isolated; });
  if (!whole)
    throw Failure(kTrouble, sceneName, "", "the sweep was interrupted in its unfaulted run");
  return result;
}

void RunPlanInStartedWorkers(const SweepOptions& options, const std::string& source,
                             const Unfaulted& unfaulted, const std::vector<PlannedRun>& plan,
                             SweepResult& sweep, std::chrono::steady_clock::time_point start) {
  if (plan.empty()) return;
  ChildRun records;
  records.requests = unfaulted.requests;
  records.digests = unfaulted.digests;
  StartedSweep workers(options, source, Header(options, source, ChildRunText(records)));
  Pending pending;
  for (size_t i = 0; i < plan.size(); ++i)
    pending[static_cast<size_t>(plan[i].request->index)].push_back(i);
  std::vector<std::optional<FaultedRun>> runs(plan.size());
  SweepProgress progress{0, plan.size(), 0, 0};
  const bool whole = workers.Drive(
      pending, Jobs(options, plan.size()), [&](size_t i) { return RunMessage(plan[i]); },
      [&](size_t i, const Isolated& child) {
        runs[i] = Judge(plan[i], child);
        ++progress.done;
        progress.failing += FailsSweep(runs[i]->outcome);
        progress.seconds = SecondsSince(start);
        if (options.progress) options.progress(progress);
      });
  sweep.interrupted = !whole;
  if (whole && progress.done < plan.size())
    throw Failure(kTrouble, source, "", "a process of the sweep stopped before its runs were done");
  for (std::optional<FaultedRun>& run : runs)
    if (run) sweep.runs.push_back(std::move(*run));
}

}  // namespace kevhost
