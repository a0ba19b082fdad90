// The reducer: the smallest scene that still meets a condition (a crash, a
// leak, a report, a sweep's failing run, an answer that differs between two
// builds of the module, a user's own test), found as hierarchical delta
// debugging finds it. Each candidate is checked as `kevhost check` checks a
// scene (a candidate it refuses is not interesting) and then run, in a
// process of its own with a time limit, so that a crash or a hang is an
// answer and not the end of the reduction.
//
// The cuts, in rounds until a round changes nothing (SceneCuts.h): the
// root's members whole; the objects, the requests and the tooltip items in
// chunks that halve down to one element, each element taking the elements
// that name it with it; every member and entry inside the elements, the
// environment and the sheet; then values: numbers to 0 and to 1, ids
// renamed short, strings emptied and halved. The result is 1-minimal for
// those cuts: removing any one element, member or entry of it loses the
// condition (unless ^C or the time limit ended the reduction first). With
// `jobs` above 1 the next candidates of a cut are tried side by side and
// the first interesting one in order is kept, so that the result is the
// same whatever `jobs` is.
#ifndef Reduce_h
#define Reduce_h

#include <functional>
#include <string>

namespace kevhost {

struct ReduceCondition {
  enum class Kind { Crash, Leak, Report, Sweep, Differs, Command };
  Kind kind = Kind::Crash;
  // Report: the text an assertion line holds (any line when empty); Sweep:
  // the outcome a run has, as the sweep names it (any that fails the sweep
  // when empty); Command: the command, "{}" where the candidate's path goes.
  std::string text;
  std::string against;  // Differs: the other build of the module
};

// Reads a condition as `--until` gives it: "crash", "leak", "report",
// "report=TEXT", "sweep", "sweep=OUTCOME", "differs" (with `against` the
// other module, which no other condition takes), "command CMD" or
// "command=CMD" (CMD holding "{}"). Throws Failure::Usage with one message
// for anything else.
ReduceCondition ParseCondition(const std::string& text, const std::string& against);
// The condition as it is given on the command line, for messages.
std::string ConditionText(const ReduceCondition& condition);

struct ReduceProgress {
  size_t elementsAtStart = 0, elements = 0;  // objects, tooltip items and requests
  size_t bytesAtStart = 0, bytes = 0;        // of the scene's text
  size_t tries = 0;                          // candidates judged
  double seconds = 0;
};

struct ReduceOptions {
  std::string sceneName;   // for messages
  std::string modulePath;  // the module loaded, which Differs runs against the other
  bool developmentStage = false;
  int jobs = 1;             // candidates tried at once
  double maxSeconds = 0;    // stop with the smallest scene so far after this long; 0: no limit
  int timeoutSeconds = 60;  // per candidate's run (a sweep's: ten times as long)
  std::function<void(const ReduceProgress&)> progress;  // told after each candidate, when set
};

struct ReduceResult {
  std::string scene;  // the smallest scene found, one element a line
  ReduceProgress progress;
  bool interrupted = false;  // ^C stopped it: the scene is the smallest so far
  bool outOfTime = false;    // maxSeconds stopped it
};

// The scene must be one that `check` accepts and must meet the condition;
// throws Failure (trouble) of the scene when it does not, and when no
// process can be started. The module is loaded already. It holds ^C off
// itself while it runs (an InterruptScope, which its caller must not hold
// too): ^C ends it with the smallest scene so far, `interrupted` set.
ReduceResult ReduceScene(const std::string& sceneText, const ReduceCondition& condition,
                         const ReduceOptions& options);

// Whether the scene meets the condition, judged as the reducer judges a candidate.
bool MeetsCondition(const std::string& sceneText, const ReduceCondition& condition,
                    const ReduceOptions& options);

// What shows the condition on the scene at `path`, as a command line
// ("kevhost --module M run PATH"; the user's command with the path).
std::string ShowingCommand(const ReduceCondition& condition, const ReduceOptions& options,
                           const std::string& path);

}  // namespace kevhost

#endif
