// kevhost reduce: the smallest scene that still meets a condition, found by
// cutting the scene down a candidate at a time.
#include "Checks.h"
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "OutputFile.h"
#include "Printable.h"
#include "Reduce.h"
#include "ReduceText.h"
#include "SceneFiles.h"
#include "StatusLine.h"
#include "Workers.h"

#include <cstdlib>

namespace kevhost::cli {
namespace {

// Reads the scene's text once, proves that it loads and binds, and hands it to ReduceScene with
// the condition parsed from --until and --against. _options is filled in stages, by Declare,
// ReadNumbers and Run, and has to be complete before ReduceScene and Tell read it. The checks that
// need no module run before LoadModule, so a bad command line fails early. Tell puts its account
// on standard error, so that standard output can carry the scene alone.
class ReduceCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scene", _scene,
                  "the scene to reduce, - for standard input (default: the built-in scene)");
    command
        .add_option("--until", _until,
                    "the condition the scene meets: crash, leak, report[=TEXT], sweep[=OUTCOME], "
                    "differs, or 'command CMD {}'")
        ->type_name("CONDITION")
        ->required();
    command.add_option("--against", _against, "with differs: the other build of the module")
        ->type_name("MODULE");
    command.add_option("-o,--output", _output, "write the scene there (default: standard output)")
        ->type_name("FILE");
    command.add_option("-j,--jobs", _jobs, "try N candidates at once (default: 1)")->type_name("N");
    command.add_option("--max-time", _maxTime, "stop after SECONDS with the smallest scene so far")
        ->type_name("SECONDS");
    DeclareDevStage(command, _options.developmentStage);
  }

  ExitStatus Run(Context& context) override {
    const ReduceCondition condition = ParseCondition(_until, _against);
    ReadNumbers();
    // SameFile is false for an output that does not exist yet, so a new file passes. The built-in
    // scene and standard input have no file to lose.
    if (!_scene.empty() && _scene != "-" && _output != "-" && SameFile(_output, _scene))
      throw Failure(kBadInput, "the output " + Printable(_output) + " is the scene " +
                                   Printable(_scene) + ": it would be lost");
    RequireReduce("reduce");
    LoadModule(context.modulePath);
    _options.modulePath = context.modulePath;
    _options.sceneName = SceneName(_scene);
    // Read once and shared, as both LoadScene and ReduceScene need the text and standard input
    // gives it a single time.
    const std::shared_ptr<const std::string> text = ReadNamedScene(context, _scene);
    // A bad scene is said at its place, as check says it.
    Bind(LoadScene(text, _options.sceneName));
    // The bound scene above was only a test and is dropped: the reduction starts from the text.
    const ReduceResult result = ReduceShowingProgress(*text, condition);
    WriteOutput(context, _output, result.scene);
    Tell(condition, result);
    // Ending by --max-time is no failure, but an interrupt has its own status.
    return result.interrupted ? kInterrupted : kOk;
  }

 private:
  ReduceResult ReduceShowingProgress(const std::string& text, const ReduceCondition& condition) {
    StatusLine line;
    // The callback refers to the local line, so it may be called only while this method runs,
    // though _options holds it longer.
    if (line.Shown())
      _options.progress = [&line](const ReduceProgress& p) { line.Show(ReduceProgressText(p)); };
    ReduceResult result = ReduceScene(text, condition, _options);
    // Cleared before Tell prints its summary.
    line.Clear();
    return result;
  }

  // On standard error: what the reduction came to, and the command that shows the condition.
  void Tell(const ReduceCondition& condition, const ReduceResult& result) const {
    std::string told = ReduceSummaryText(Printable(_options.sceneName), result.progress);
    if (result.interrupted) told += "; interrupted: the smallest scene so far";
    if (result.outOfTime)
      told += "; --max-time ended it: the smallest scene so far, maybe not minimal";
    const bool file = _output != "-";
    told += "\n  shown by: " + ShowingCommand(condition, _options, file ? _output : "SCENE") +
            (file ? "" : "  (SCENE: the scene written on standard output)");
    std::fprintf(stderr, "%s\n", told.c_str());
  }

  // -j N from 1 to 4096; --max-time a number of seconds above 0.
  void ReadNumbers() {
    if (!_jobs.empty()) _options.jobs = JobsOption(_jobs, "candidates");
    if (_maxTime.empty()) return;
    char* end = nullptr;
    const double seconds = std::strtod(_maxTime.c_str(), &end);
    // strtod stops at the first character it cannot use, so "10s" leaves end at the "s" and is
    // refused, while "1e3" gives 1000. Writing !(seconds > 0) also catches NaN, for which each
    // comparison is false, and the upper bound catches infinity.
    if (!end || *end != '\0' || !(seconds > 0) || seconds > 1e9)
      throw Failure::Usage("--max-time is a number of seconds above 0, not '" +
                           Printable(_maxTime) + "'");
    _options.maxSeconds = seconds;
  }

  // Empty means not given; the output alone starts with a value.
  std::string _scene, _until, _against, _output = "-", _jobs, _maxTime;
  ReduceOptions _options;
};

}  // namespace

std::unique_ptr<Command> MakeReduceCommand() { return std::make_unique<ReduceCommand>(); }

}  // namespace kevhost::cli
