/*
 * Shrinks a scene by trying smaller candidates and keeping those that still meet the condition.
 * ParseCondition turns the command-line text into a ReduceCondition; ReduceScene then builds a
 * Reduction, calls Begin to confirm that the whole scene meets it, and only then Run and Result.
 * Each round hands cuts to Apply, which has First judge a batch of candidates in worker processes.
 * Judge loads and binds the text and passes it on to the check for that kind of condition. The
 * current scene changes only in the parent, in Apply, so workers report nothing but a yes or no.
 */
#include "Reduce.h"

#include "ChildProcess.h"
#include "Failure.h"
#include "ModuleLocation.h"
#include "RecordJson.h"
#include "Runner.h"
#include "SceneCuts.h"
#include "ShellCommand.h"
#include "Sweep.h"
#include "Workers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace kevhost {
namespace {

using Kind = ReduceCondition::Kind;

struct ConditionRow {
  Kind kind;
  const char* name;
  bool takesText;  // "NAME=TEXT" (command: "NAME TEXT" too)
  bool needsText;
};
// ParseCondition searches this table by name and RowOf by kind. A new Kind needs a row here, since
// RowOf dereferences what it finds without testing for the end.
const ConditionRow kConditionRows[] = {
    {Kind::Crash, "crash", false, false},     {Kind::Leak, "leak", false, false},
    {Kind::Report, "report", true, false},    {Kind::Sweep, "sweep", true, false},
    {Kind::Differs, "differs", false, false}, {Kind::Command, "command", true, true},
};

const ConditionRow& RowOf(Kind kind) {
  return *std::find_if(std::begin(kConditionRows), std::end(kConditionRows),
                       [&](const ConditionRow& row) { return row.kind == kind; });
}

Failure BadCondition(const std::string& why) { return Failure::Usage("--until: " + why); }

// Returns at the first match; the names gathered on the way are used only when the loop runs out,
// so by then the message lists every outcome.
void CheckOutcome(const std::string& name) {
  std::string names;
  for (int i = 0; i < kOutcomes; ++i) {
    if (name == OutcomeName(static_cast<Outcome>(i))) return;
    names += std::string(i ? ", " : "") + OutcomeName(static_cast<Outcome>(i));
  }
  throw BadCondition("'" + name + "' is not an outcome of the sweep (" + names + ")");
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that itself holds `what` is not
  // replaced again. A path with "{}" in it therefore cannot make this loop forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The shortest halving of the sizes: a list of one is cut in chunks of one.
size_t Half(size_t n) { return std::max<size_t>((n + 1) / 2, 1); }

// Searches the reports made during construction as well as those of each request. An empty text is
// found in any line, so a plain "report" is met by any assertion at all.
bool Reported(const RunResult& run, const std::string& text) {
  const auto holds = [&](const ModuleOutput& reports) {
    return std::any_of(
        reports.assertions.begin(), reports.assertions.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  return std::any_of(run.construction.begin(), run.construction.end(),
                     [&](const Construction& c) { return holds(c.reports); }) ||
         std::any_of(run.requests.begin(), run.requests.end(),
                     [&](const RequestResult& r) { return holds(r.reports()); });
}

// Crash, leak, report: the scene run in a child of its own.
bool RunShows(BoundScene& bound, const ReduceCondition& condition, const ReduceOptions& options,
              int timeout) {
  // The child answers with one word, and the caller reads two things from it: whether the child
  // got to the end, and what it said.
  const ChildEnd end = RunInChild(
      [&] {
        RunResult run;
        // A run that throws ends as "refused", which is a finished child: it counts neither as a
        // crash nor as a yes for a leak or report.
        if (Attempt([&] {
              run = RunScene(bound, options.developmentStage);
              CheckAnswersFinite(bound.scene, run);
            }))
          return std::string("refused");
        if (condition.kind == Kind::Leak) return std::string(run.leftAlive.empty() ? "no" : "yes");
        return std::string(Reported(run, condition.text) ? "yes" : "no");
      },
      timeout, options.sceneName);
  // For a crash the answer itself is ignored: what counts is that the child ended without giving
  // one. A child stopped by the time limit is a hang, not a crash.
  if (condition.kind == Kind::Crash) return !end.finished && !end.timedOut;
  return end.finished && end.answer == "yes";
}

bool SweepShows(BoundScene& bound, const ReduceCondition& condition, const ReduceOptions& options,
                int timeout) {
  const ChildEnd end = RunInChild(
      [&] {
        SweepOptions sweepOptions;
        // Candidates are already judged side by side by the workers, so each sweep keeps to one
        // job of its own.
        sweepOptions.jobs = 1;
        sweepOptions.timeoutSeconds = timeout;
        sweepOptions.developmentStage = options.developmentStage;
        SweepResult sweep;
        // A scene whose unfaulted run fails is no sweep's finding.
        if (Attempt([&] { sweep = SweepScene(bound, sweepOptions); })) return std::string("no");
        // One matching run is enough. With a text the outcome is compared by name alone, so an
        // outcome that does not fail the sweep can be asked for too.
        for (const FaultedRun& run : sweep.runs)
          if (condition.text.empty() ? FailsSweep(run.outcome)
                                     : condition.text == OutcomeName(run.outcome))
            return std::string("yes");
        return std::string("no");
      },
      timeout * 10, options.sceneName);
  // A sweep that dies or runs out of time as a whole shows nothing, whatever its runs had found by
  // then.
  return end.finished && end.answer == "yes";
}

bool CommandShows(const ReduceCondition& condition, const ReduceOptions& options,
                  const std::string& file, int timeout) {
  // The path is quoted before it goes in, so the shell reads it as one word even with spaces in
  // it.
  const ShellEnd end = RunShellCommand(Replaced(condition.text, "{}", ShellQuoted(file)), timeout,
                                       false, options.sceneName);
  // The command says "still interesting" by exiting with 0. Any other status, a signal or a
  // timeout rejects the candidate.
  return !end.timedOut && end.signal.empty() && end.exitStatus == 0;
}

// What a build of the module makes of the scene at `file`: its records
// (the summary left out: it sums them up) and how its run ended; none when
// it could not run the scene at all.
std::optional<std::string> BuildAnswer(const std::string& module, const std::string& file,
                                       const ReduceOptions& options, int timeout) {
  // The shell gives way to the program, so that a signal that ends it is seen as one.
  const ShellEnd end = RunShellCommand(
      "exec " + ShellQuoted(ProgramFile()) + " --module " + ShellQuoted(module) + " run --json " +
          ShellQuoted(file) + (options.developmentStage ? " --dev-stage" : ""),
      timeout, true, options.sceneName);
  // A hang or a signal is an answer like any other: it differs from a build that finishes, while
  // two builds that both hang agree.
  if (end.timedOut) return std::string("hung");
  if (!end.signal.empty()) return "ended by " + end.signal;
  if (end.exitStatus != 0 && end.exitStatus != 1) return std::nullopt;
  std::string answer;
  size_t records = 0;
  // Takes the output line by line. Where no newline is left, `next` becomes the output's size, so
  // a last line without one is still read and the loop then ends.
  for (size_t at = 0, next; at < end.output.size(); at = next + 1) {
    next = std::min(end.output.find('\n', at), end.output.size());
    // Parsing is told not to throw: a line that is not JSON gives a value that is no object, and
    // the next test skips it.
    Json record = Json::parse(end.output.substr(at, next - at), nullptr, false);
    if (!record.is_object() || record.value("record", "") == "summary") continue;
    // The lines are rewritten in place, through references into the record, so this must come
    // before the record is added to the answer.
    if (record.contains("assertions") && record["assertions"].is_array())
      for (Json& line : record["assertions"])
        if (line.is_string()) line = WithAnySourceLine(line.get<std::string>());
    answer += JsonText(record) + "\n";
    ++records;
  }
  // Status 1 without a record: the build could not run the scene (its
  // markup code, a library that is not the module), which says nothing of its answers.
  if (end.exitStatus == 1 && records == 0) return std::nullopt;
  // The extra line lets two builds differ when their records are equal but only one leaves objects
  // alive.
  return answer + (end.exitStatus == 1 ? "objects left alive\n" : "");
}

bool DiffersShows(const ReduceCondition& condition, const ReduceOptions& options,
                  const std::string& file, int timeout) {
  // Both builds must give an answer to be compared. Without one from the loaded module the other
  // build is not started.
  const std::optional<std::string> own = BuildAnswer(options.modulePath, file, options, timeout);
  if (!own) return false;
  const std::optional<std::string> other = BuildAnswer(condition.against, file, options, timeout);
  return other && *own != *other;
}

// Whether the candidate meets the condition: checked first, as `check`
// checks a scene, and then run in a process of its own. `file`: where a
// condition that hands the candidate to a command writes it.
bool Judge(const std::string& text, const ReduceCondition& condition, const ReduceOptions& options,
           const std::string& file, int timeout) {
  // Loading and binding come first for every kind, so a scene that cannot be bound is rejected
  // without writing a file or starting a command. The optional lets the scene be built inside the
  // lambda and used after it.
  std::optional<BoundScene> bound;
  if (Attempt([&] { bound.emplace(Bind(LoadScene(text, options.sceneName))); })) return false;
  switch (condition.kind) {
    case Kind::Crash:
    case Kind::Leak:
    case Kind::Report:
      return RunShows(*bound, condition, options, timeout);
    case Kind::Sweep:
      return SweepShows(*bound, condition, options, timeout);
    case Kind::Command:
    case Kind::Differs:
      break;
  }
  WriteNewFile(file, text);
  return condition.kind == Kind::Command ? CommandShows(condition, options, file, timeout)
                                         : DiffersShows(condition, options, file, timeout);
}

// The scene itself, as the one candidate of a cut that changes nothing.
class Unchanged : public Cut {
 public:
  size_t Count(const SceneDocument&) const override { return 1; }
  Json Make(const SceneDocument& scene, size_t) const override { return scene.Root(); }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Reduction {
 public:
  // The condition and the options are kept as references, so both must outlive the Reduction.
  Reduction(SceneDocument scene, const ReduceCondition& condition, const ReduceOptions& options)
      : _scene(std::move(scene)), _condition(condition), _options(options) {
    // The text is laid out afresh from the parsed scene, so the byte counts compare like with like
    // and may differ from the size of the caller's input.
    _text = LaidOutScene(_scene.Root());
    _progress.elementsAtStart = _progress.elements = _scene.Elements();
    _progress.bytesAtStart = _progress.bytes = _text.size();
    if (condition.kind == Kind::Command || condition.kind == Kind::Differs)
      _folder.emplace(options.sceneName);
  }

  // False when the scene itself does not meet the condition.
  bool Begin() {
    // Judging the whole scene through First gives it the same worker, time limit and ^C handling
    // as any later candidate.
    const Unchanged whole;
    const bool met = First(whole, 0, 1).has_value();
    _progress.tries = 1;
    // An interrupt leaves the question open. Counting it as met makes ReduceScene return the whole
    // scene as interrupted instead of throwing that there is nothing to reduce.
    return met || _interrupted;
  }

  void Run() {
    while (!Stopped() && Round()) {
    }
  }

  ReduceResult Result() {
    ReduceResult result;
    result.scene = _text;
    _progress.seconds = SecondsSince(_start);
    result.progress = _progress;
    result.interrupted = _interrupted;
    result.outOfTime = _outOfTime;
    return result;
  }

 private:
  // One round of every cut; whether any kept a candidate.
  bool Round() {
    bool changed = Apply(*MembersCut());
    for (const char* list : {"objects", "requests", "tooltips"}) {
      // Ten objects, none removed, are cut in chunks of 5, 3, 2 and 1. When chunks were removed,
      // the size also drops to half of what is left: after size 5 leaves four objects, the next is
      // 2, not 3.
      for (size_t size = Half(_scene.Count(list)); _scene.Count(list) > 0 && !Stopped();
           size = std::min(Half(size), Half(_scene.Count(list)))) {
        // Apply stands to the left of || here and below so that it runs even when `changed` is
        // already true; the other way round, later cuts would be skipped.
        changed = Apply(*ChunksCut(list, size)) || changed;
        // Half of 1 is 1 again, so without this the loop would repeat the last size for as long as
        // elements remain.
        if (size == 1) break;
      }
    }
    // The ids are renamed before strings are cut, which could take the short names.
    const std::unique_ptr<Cut> cuts[] = {InsideCut(), NumbersCut(0),    NumbersCut(1),
                                         IdsCut(),    StringsCut(true), StringsCut(false)};
    for (const std::unique_ptr<Cut>& cut : cuts) changed = Apply(*cut) || changed;
    return changed;
  }

  // Tries the cut's candidates in order, `jobs` at a time, keeping each interesting one.
  bool Apply(const Cut& cut) {
    bool changed = false;
    for (size_t n = 0; !Stopped();) {
      // Counted anew each time, since a kept candidate changes the scene and with it how many
      // candidates the cut has.
      const size_t count = cut.Count(_scene);
      if (n >= count) break;
      const size_t batch = std::min(count - n, static_cast<size_t>(std::max(_options.jobs, 1)));
      const std::optional<size_t> first = First(cut, n, batch);
      // Leaves before the counts are touched: an interrupted batch has no verdict to act on.
      if (_interrupted) break;
      // Counts as if candidates were judged one by one: with n at 4 and candidate 6 kept, that is
      // 3 tries, however many ran beside them. The total thus does not depend on `jobs`.
      _progress.tries += first ? *first - n + 1 : batch;
      if (first) {
        _scene = SceneDocument(cut.Make(_scene, *first));
        _text = LaidOutScene(_scene.Root());
        _progress.elements = _scene.Elements();
        _progress.bytes = _text.size();
        changed = true;
        // Stays at the same number instead of moving past it: once a candidate is removed, the one
        // after it takes its place. Those before it were rejected already and wait for the next
        // round.
        n = *first;
      } else {
        n += batch;
      }
      Tell();
    }
    return changed;
  }

  // Judges candidates n to n + batch - 1 side by side; the first
  // interesting one, as one judged after the other would have found it.
  std::optional<size_t> First(const Cut& cut, size_t n, size_t batch) {
    // Taken once, so all candidates of a batch get the same limit.
    const int timeout = Timeout();
    std::vector<Workers::Body> bodies;
    for (size_t j = 0; j < batch; ++j)
      bodies.push_back([&, j, timeout](Channel& channel) {
        // The number in the name keeps candidates that run at the same time from writing over each
        // other's file.
        const std::string file =
            _folder ? _folder->Path() + "/candidate-" + std::to_string(j) + ".json" : "";
        const bool yes =
            Judge(LaidOutScene(cut.Make(_scene, n + j)), _condition, _options, file, timeout);
        // Comes before the verdict is sent, because the parent may stop the workers as soon as it
        // has read it.
        ReapChildren();
        channel.Send(std::to_string(j) + (yes ? " 1" : " 0"));
      });
    std::vector<int> verdicts(batch, -1);  // -1 while unknown
    Workers workers(bodies, _options.sceneName);
    while (std::optional<Workers::Message> message = workers.Next()) {
      const size_t space = message->text.find(' ');
      // A message such as "3 1" says that candidate 3 of the batch is interesting.
      verdicts.at(std::stoul(message->text.substr(0, space))) =
          message->text.substr(space + 1) == "1";
      // Settled once every candidate before the first interesting one is known not to be.
      const auto open =
          std::find_if(verdicts.begin(), verdicts.end(), [](int v) { return v != 0; });
      // With verdicts 0, -1, 1 the first open one is still unknown, so the loop waits although
      // candidate 2 is interesting. If candidate 1 then turns out 0, the answer is n + 2.
      if (open != verdicts.end() && *open == 1) {
        workers.Stop();
        return n + static_cast<size_t>(open - verdicts.begin());
      }
    }
    // Reached only when the messages end with nothing settled, so this is where an interrupt is
    // told apart from a batch without a find.
    _interrupted = workers.Interrupted();
    workers.Stop();
    // A worker gone without a verdict judged nothing interesting.
    return std::nullopt;
  }

  // A candidate's time: its own limit, within what --max-time leaves.
  int Timeout() const {
    if (_options.maxSeconds <= 0) return _options.timeoutSeconds;
    const double left = _options.maxSeconds - SecondsSince(_start);
    // Rounded up, so 2.3 seconds left give 3, and at least 1 even when the time has just run out.
    // The clamp needs timeoutSeconds to be 1 or more.
    return std::clamp(static_cast<int>(std::ceil(left)), 1, _options.timeoutSeconds);
  }

  bool Stopped() {
    // Once set, the flag stays, so every loop that asks Stopped winds down and Result can report
    // why.
    if (_options.maxSeconds > 0 && SecondsSince(_start) >= _options.maxSeconds) _outOfTime = true;
    return _interrupted || _outOfTime;
  }

  void Tell() {
    _progress.seconds = SecondsSince(_start);
    if (_options.progress) _options.progress(_progress);
  }

  SceneDocument _scene;
  std::string _text;
  const ReduceCondition& _condition;
  const ReduceOptions& _options;
  std::optional<TemporaryFolder> _folder;
  ReduceProgress _progress;
  bool _interrupted = false, _outOfTime = false;
  // Set when the Reduction is built, so the time that Begin takes counts against maxSeconds too.
  const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

ReduceCondition ParseCondition(const std::string& text, const std::string& against) {
  // Splits at the first "=" or space only, so "command=CMD" may hold more of either. With neither,
  // the whole text is the name.
  const size_t cut = std::min(text.find_first_of("= "), text.size());
  const std::string name = text.substr(0, cut);
  const bool given = cut < text.size();
  const std::string rest = given ? text.substr(cut + 1) : "";
  const auto row = std::find_if(std::begin(kConditionRows), std::end(kConditionRows),
                                [&](const ConditionRow& r) { return name == r.name; });
  if (row == std::end(kConditionRows))
    throw BadCondition("'" + text +
                       "' is no condition: give crash, leak, report[=TEXT], sweep[=OUTCOME], "
                       "differs (with --against MODULE) or command 'CMD {}'");
  ReduceCondition condition{row->kind, rest, against};
  // `given` is about the separator, not the text after it: "crash=" is refused although its value
  // is empty. A space will do only for a command, so "report TEXT" is refused with a hint to write
  // "=".
  if (given && (!row->takesText || (text[cut] == ' ' && row->kind != Kind::Command)))
    throw BadCondition(std::string(row->name) + " takes no " +
                       (row->takesText ? "space" : "value") +
                       (row->takesText ? ": write " + std::string(row->name) + "=VALUE" : ""));
  if (row->needsText && rest.find("{}") == std::string::npos)
    throw BadCondition("the command names no {} for the path of the scene it tests");
  if (row->kind == Kind::Sweep && given) CheckOutcome(rest);
  // Both sides must agree: differs without another module is refused, and so is another module
  // with any other condition.
  if ((row->kind == Kind::Differs) != !against.empty())
    throw BadCondition(row->kind == Kind::Differs
                           ? "differs needs --against MODULE, the other build"
                           : "--against goes with differs alone");
  return condition;
}

std::string ConditionText(const ReduceCondition& condition) {
  const ConditionRow& row = RowOf(condition.kind);
  if (condition.kind == Kind::Command) return std::string(row.name) + " " + condition.text;
  if (condition.kind == Kind::Differs)
    return std::string(row.name) + " --against " + condition.against;
  // Leaves out the "=" when there is no text, so the result can be given to --until again.
  return std::string(row.name) + (condition.text.empty() ? "" : "=" + condition.text);
}

ReduceResult ReduceScene(const std::string& sceneText, const ReduceCondition& condition,
                         const ReduceOptions& options) {
  // ^C from here on ends the reduction with the smallest scene so far.
  const InterruptScope interrupt;
  // A text that is not a JSON object throws here, before any worker is started.
  Reduction reduction(SceneDocument::Read(sceneText, options.sceneName), condition, options);
  if (!reduction.Begin())
    throw Failure(kTrouble, options.sceneName, "",
                  "the scene does not meet the condition (" + ConditionText(condition) +
                      "): nothing to reduce");
  reduction.Run();
  ReapChildren();
  return reduction.Result();
}

bool MeetsCondition(const std::string& sceneText, const ReduceCondition& condition,
                    const ReduceOptions& options) {
  std::optional<TemporaryFolder> folder;
  if (condition.kind == Kind::Command || condition.kind == Kind::Differs)
    folder.emplace(options.sceneName);
  // Judged straight from this process, without a Reduction or its workers. The time limit is the
  // full one per candidate, as maxSeconds plays no part here.
  const bool met = Judge(sceneText, condition, options,
                         folder ? folder->Path() + "/scene.json" : "", options.timeoutSeconds);
  ReapChildren();
  return met;
}

std::string ShowingCommand(const ReduceCondition& condition, const ReduceOptions& options,
                           const std::string& path) {
  const std::string scene = ShellQuoted(path);
  const std::string stage = options.developmentStage ? " --dev-stage" : "";
  const auto kevhost = [&](const std::string& module, const std::string& command) {
    return "kevhost --module " + ShellQuoted(module) + " " + command + " " + scene + stage;
  };
  switch (condition.kind) {
    case Kind::Command:
      return Replaced(condition.text, "{}", scene);
    case Kind::Sweep:
      return kevhost(options.modulePath, "sweep");
    case Kind::Differs:
      // The <( ) form needs a shell with process substitution, such as bash; a plain POSIX sh does
      // not have it.
      return "diff <(" + kevhost(options.modulePath, "run --json") + ") <(" +
             kevhost(condition.against, "run --json") + ")";
    // Crash, leak and report all show in a plain run of the scene.
    default:
      return kevhost(options.modulePath, "run");
  }
}

}  // namespace kevhost
