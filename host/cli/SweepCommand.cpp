// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them.
#include "Checks.h"
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "SceneFiles.h"
#include "StatusLine.h"
#include "Sweep.h"
#include "SweepTable.h"

#include <cstdlib>

namespace kevhost::cli {
namespace {

// The request --request names, from 1 to the scene's request count; a usage
// failure that gives that range for anything else.
int RequestNumber(const std::string& text, const Scene& scene) {
  const size_t requests = scene.requests.size();
  char* end = nullptr;
  const long number = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
  if (end && *end == '\0' && number >= 1 && static_cast<size_t>(number) <= requests)
    return static_cast<int>(number);
  const std::string range = requests == 0
                                ? scene.name + " has no requests"
                                : "give a request from 1 to " + std::to_string(requests) + " (" +
                                      scene.name + " has " + std::to_string(requests) +
                                      (requests == 1 ? " request)" : " requests)");
  throw Failure::Usage("--request " + text + ": " + range);
}

class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scene", _scene,
                  "the scene to sweep, - for standard input (default: the built-in scene)", false);
    command.add_flag("--json", _json,
                     "print JSON Lines, one object per faulted run, then a summary record");
    command.add_option("--request", _request, "sweep request N alone (from 1)")->type_name("N");
    command
        .add_option("--mode", _mode,
                    "fail the call alone, or it and every later call of the request")
        ->check(CLI::IsMember({"transient", "persistent", "both"}));
    command
        .add_option("-j,--jobs", _options.jobs, "make N runs at once (default: one per processor)")
        ->type_name("N")
        ->check(CLI::Range(1, 4096));
    DeclareDevStage(command, _options.developmentStage);
  }

  ExitStatus Run(Context& context) override {
    RequireSweep("sweep");
    LoadModule(context.modulePath);
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    BoundScene bound = LoadNamedScene(context, _scene);
    const std::string& name = bound.scene.name;
    if (!_request.empty()) _options.onlyRequest = RequestNumber(_request, bound.scene);
    StatusLine line;
    if (line.Shown())
      _options.progress = [&line](const SweepProgress& p) { line.Show(SweepProgressText(p)); };
    const SweepResult sweep = SweepScene(bound, _options);
    line.Clear();
    context.out.Write(_json ? SweepJsonLines(sweep, name) : SweepTable(sweep, name));
    if (sweep.interrupted) return kInterrupted;
    return sweep.Failed() ? kTrouble : kOk;
  }

 private:
  std::string _scene, _mode = "both", _request;
  SweepOptions _options;
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeSweepCommand() { return std::make_unique<SweepCommand>(); }

}  // namespace kevhost::cli
