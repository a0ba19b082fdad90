// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them.
#include "Checks.h"
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "SweepTable.h"

namespace kevhost::cli {
namespace {

class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scene", _scene,
                  "the scene to sweep, - for standard input (default: the built-in scene)", false);
    command.add_flag("--json", _json, "print JSON Lines, one object per faulted run");
    command.add_option("--request", _options.onlyRequest, "sweep request N alone (from 1)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--mode", _mode,
                    "fail the call alone, or it and every later call of the request")
        ->check(CLI::IsMember({"transient", "persistent", "both"}));
    DeclareDevStage(command, _options.developmentStage);
  }

  ExitStatus Run(Context& context) override {
    RequireSweep("sweep");
    LoadModule(context.modulePath);
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    BoundScene bound = LoadNamedScene(context, _scene);
    const std::string& name = bound.scene.name;
    const size_t requests = bound.scene.requests.size();
    if (_options.onlyRequest > static_cast<int>(requests))
      throw Failure::Usage("--request " + std::to_string(_options.onlyRequest) + ": " + name +
                           " has " + std::to_string(requests) + " requests");
    const SweepResult sweep = SweepScene(bound, _options);
    context.out.Write(_json ? SweepJsonLines(sweep, name) : SweepTable(sweep, name));
    return sweep.Failed() ? kTrouble : kOk;
  }

 private:
  std::string _scene, _mode = "both";
  SweepOptions _options;
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeSweepCommand() { return std::make_unique<SweepCommand>(); }

}  // namespace kevhost::cli
