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

namespace kevhost {

namespace {

// What a worker writes on standard error as each run begins: its parent
// times the run from there, and keeps what follows as the run's errors.
const std::string kRunBegins = "\x1ekevhost: a run begins\x1e\n";
// As much of a run's standard error as its record keeps, as a forked run's.
constexpr size_t kErrorsKept = 16 * 1024;
constexpr auto kNever = std::chrono::steady_clock::time_point::max();

// What a worker is told first: the module, the scene, the stage; then the
// scene's text; then the unfaulted run's records, or nothing.
std::vector<std::string> Header(const WorkerScene& scene, const std::string& unfaulted) {
  const Json header = {{"module", scene.modulePath},
                       {"scene", scene.sceneName},
                       {"developmentStage", scene.developmentStage}};
  return {JsonText(header), scene.sceneText ? *scene.sceneText : std::string(), unfaulted};
}

// A worker as its parent sees it.
struct Slot {
  std::unique_ptr<StartedProcess> process;
  size_t position = 0;  // the requests it has carried out, faulted runs that left nothing included
  std::optional<size_t> run;  // the run it was given, until its record came
  bool begun = false;         // that run has begun
  bool timedOut = false;      // and was stopped for its time
  std::chrono::steady_clock::time_point deadline = kNever;
  std::string channel;  // what came on its channel, short of a whole message
  std::string errors;   // its standard error since its run began (before: since it started)
  int open = 2;         // its channel and standard error, until they close
};

class StartedSweep {
 public:
  StartedSweep(int timeoutSeconds, std::string source, std::vector<std::string> header)
      : _timeoutSeconds(timeoutSeconds), _source(std::move(source)), _header(std::move(header)) {}

  // Drives the workers until `pending` is done, or ^C; `give` tells a
  // worker its run, `take` takes a run's end.
  bool Drive(PendingRuns& pending, size_t jobs, bool interruptible,
             const std::function<std::string(size_t run)>& give,
             const std::function<void(size_t run, const Isolated&)>& take) {
    _give = &give;
    _take = &take;
    _pending = &pending;
    StartWanted(jobs);
    while (!_slots.empty()) {
      const std::optional<Arrival> arrival = _inbox.Next(EarliestDeadline(), interruptible);
      if (!arrival && interruptible && InterruptCame()) {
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
          std::vector<std::string>{kSweepWorkerArgument, _source}, key, _inbox, _source);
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
    // Any of the request's runs will do: the records are sorted by the plan.
    slot.run = next->second.back();
    slot.begun = false;
    next->second.pop_back();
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

  // No run begins before the one begun has been handed back and the next
  // told: what comes meanwhile is that run's, kept as far as its record
  // keeps it. Before a run begins, the end of what came is kept, for a
  // worker that stops before its run and to find the mark.
  void NoteErrors(Slot& slot, const std::string& bytes) {
    if (slot.begun) {
      slot.errors.append(bytes, 0, kErrorsKept - std::min(kErrorsKept, slot.errors.size()));
      return;
    }
    slot.errors += bytes;
    const size_t marker = slot.errors.rfind(kRunBegins);
    if (marker == std::string::npos) {
      if (slot.errors.size() > kErrorsKept) slot.errors.erase(0, slot.errors.size() - kErrorsKept);
      return;
    }
    slot.errors.erase(0, marker + kRunBegins.size());
    slot.errors.resize(std::min(slot.errors.size(), kErrorsKept));
    slot.begun = true;
    _lostInARow = 0;
    slot.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_timeoutSeconds);
  }

  // "1 DONE ANSWER" from a worker that goes on, DONE the requests it has
  // carried out (a run ends where its world rejoins the unfaulted one's,
  // which may be a later request's); "0 ANSWER" from one that ends.
  void Delivered(Slot& slot, const std::string& message) {
    if (!slot.run) return;
    const bool goesOn = message[0] == '1';
    const size_t answerAt = goesOn ? message.find(' ', 2) + 1 : 2;
    ChildEnd end;
    end.finished = true;
    end.answer = message.substr(answerAt);
    const size_t run = *slot.run;
    slot.run.reset();
    slot.begun = false;
    slot.errors.clear();
    slot.deadline = kNever;
    (*_take)(run, IsolatedFromEnd(end));
    if (!goesOn) return slot.process->CloseInput();
    slot.position = std::stoul(message.substr(2, answerAt - 3));
    GiveNext(slot);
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

  // A worker that ended before its run began did nothing of the run's:
  // the run goes back to be given to another, as a system that now and
  // then ends a program as it starts needs; one after another, they are
  // trouble.
  void Ended(const Slot& slot, const ProcessEnd& process) {
    if (!slot.begun) {
      if (++_lostInARow > kLostInARowAtMost)
        throw Failure(kTrouble, _source, "",
                      "a process of the sweep stopped before its runs were done" +
                          (slot.errors.empty() ? "" : "\n" + slot.errors));
      (*_pending)[slot.position].push_back(*slot.run);
      return;
    }
    ChildEnd end;
    end.signal = process.signal;
    end.exitStatus = process.exitStatus;
    end.timedOut = slot.timedOut;
    end.errors = slot.errors;
    (*_take)(*slot.run, IsolatedFromEnd(end));
  }

  static constexpr int kLostInARowAtMost = 3;
  int _lostInARow = 0;  // workers ended before their runs began, since a run last began
  int _timeoutSeconds;
  std::string _source;
  std::vector<std::string> _header;
  Inbox _inbox;  // outlives the workers, whose readers write to it
  std::map<size_t, Slot> _slots;
  size_t _nextKey = 0;
  PendingRuns* _pending = nullptr;
  const std::function<std::string(size_t)>* _give = nullptr;
  const std::function<void(size_t, const Isolated&)>* _take = nullptr;
};

}  // namespace

bool SweepStartsWorkers() {
  return !ChildProcessesBuilt() || EnvironmentVariable("KEVHOST_SWEEP_WORKERS") == "started";
}

bool DriveStartedWorkers(const WorkerScene& scene, const std::string& unfaulted, int timeoutSeconds,
                         size_t jobs, bool interruptible, PendingRuns& pending,
                         const std::function<std::string(size_t run)>& tell,
                         const std::function<void(size_t run, const Isolated& end)>& ended) {
  StartedSweep workers(timeoutSeconds, scene.sceneName, Header(scene, unfaulted));
  return workers.Drive(pending, jobs, interruptible, tell, ended);
}

std::optional<std::string> WorkerLink::NextRun() { return ReadParentMessage(); }

void WorkerLink::Begin() { WriteErrors(kRunBegins); }

bool WorkerLink::HandBack(std::optional<size_t> done, const std::string& answer) {
  return _channel.Send(done ? "1 " + std::to_string(*done) + " " + answer : "0 " + answer);
}

void ServeStartedWorker(const std::string& channel, RunMaker makeRuns) {
  if (channel.empty() || channel.find_first_not_of("0123456789") != std::string::npos) {
    std::fprintf(stderr, "kevhost: error: %s is the sweep's own, given a channel's number\n",
                 kSweepWorkerArgument);
    std::_Exit(kBadInput);
  }
  BecomeStartedProcess();
  WorkerLink link(ParentChannel(channel));
  int status = 0;
  try {
    const std::optional<std::string> header = ReadParentMessage();
    std::optional<std::string> text = ReadParentMessage();
    const std::optional<std::string> unfaulted = ReadParentMessage();
    if (!header || !text || !unfaulted) std::_Exit(1);
    const Json told = Json::parse(*header);
    LoadModule(told.at("module"));
    BoundScene bound = Bind(LoadScene(std::move(*text), told.at("scene")));
    makeRuns(bound, told.at("developmentStage"), *unfaulted, link);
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

}  // namespace kevhost
