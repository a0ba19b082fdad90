// The sweep's workers where none can be forked from this process as it is
// (on Windows, or on POSIX when KEVHOST_SWEEP_WORKERS=started, which the
// tests set to compare the two): each is this program started anew, which
// loads the module and the scene itself. The parent hands each worker runs
// in strictly ascending request order: the worker carries the scene,
// unfaulted, up to the run's request, makes the run, and goes on to a later
// request only when the run left the world as the unfaulted run did (the
// premise on which a forked run stops early too). Otherwise the run goes on
// to the later requests and the world's release, as a forked one does, and
// the worker ends; a fresh one takes what is left. A worker's crash or hang
// ends it, and is its run's record, with what it wrote on standard error
// since the run began.
#ifndef SweepWorkers_h
#define SweepWorkers_h

#include "Binding.h"
#include "Isolation.h"
#include "Workers.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {

// Whether this sweep starts its workers anew.
bool SweepStartsWorkers();

// What a worker is told first.
struct WorkerScene {
  std::string modulePath, sceneName;
  std::shared_ptr<const std::string> sceneText;
  bool developmentStage = false;
};

// The runs not given to a worker yet, by request.
using PendingRuns = std::map<size_t, std::vector<size_t>>;

// Starts up to `jobs` workers at a time, each told `scene` and
// `unfaulted` (the unfaulted run's records, as ChildRunText writes them;
// empty for the worker that makes that run), and gives each run of
// `pending` as `tell` says it to a worker whose requests so far are before
// its own, until none is left; `ended` takes each run's end. Each run has
// `timeoutSeconds`, from when it begins. False when ^C stopped the workers,
// which it does only when `interruptible`.
// Throws Failure (trouble) of the scene when a worker cannot be started or
// stopped outside a run.
bool DriveStartedWorkers(const WorkerScene& scene, const std::string& unfaulted, int timeoutSeconds,
                         size_t jobs, bool interruptible, PendingRuns& pending,
                         const std::function<std::string(size_t run)>& tell,
                         const std::function<void(size_t run, const Isolated& end)>& ended);

// A worker's end of its link with the parent.
class WorkerLink {
 public:
  explicit WorkerLink(Channel channel) : _channel(channel) {}
  // The next run the parent tells; none when the parent has no more for
  // this worker.
  std::optional<std::string> NextRun();
  // Says that the run begins: the parent times it, and keeps what the
  // worker writes on standard error, from here.
  void Begin();
  // The run's answer (RunAnswer), and, when the worker takes another, the
  // requests it has carried out by then: its run ended where the world
  // rejoined the unfaulted run's, after its request or a later one.
  bool HandBack(std::optional<size_t> done, const std::string& answer);

 private:
  Channel _channel;
};

// The argument that makes kevhost a started worker, with the scene's name
// after it (for the process lists) and its channel's number; no command,
// and not in the help.
constexpr const char* kSweepWorkerArgument = "--started-sweep-worker";

// A started worker's life: it reads what it is told, loads the module and
// the scene, hands them to `makeRuns` with its link, and exits; 3 with the
// reason on standard error when something other than a Failure stopped it,
// as a forked run.
using RunMaker = void (*)(BoundScene& bound, bool developmentStage, const std::string& unfaulted,
                          WorkerLink& link);
[[noreturn]] void ServeStartedWorker(const std::string& channel, RunMaker makeRuns);

}  // namespace kevhost

#endif
