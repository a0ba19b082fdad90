// kevhost run: runs scenes, one after the other, and prints what each
// request got back.
#include "Command.h"
#include "Output.h"
#include "Runner.h"
#include "SceneFiles.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace kevhost::cli {
namespace {

class RunCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("scene", _scenes, "the scene to run, - for standard input (default: the built-in scene)")
        ->type_name("SCENE")
        ->expected(0, 1);
    command.add_flag("--json", _json, "print JSON Lines, one object per request");
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (!LoadTheModule(context)) return kTrouble;
    const std::string source = _scenes.empty() ? "" : _scenes.front();
    try {
      const RunResult run = RunScene(LoadNamedScene(source), _developmentStage);
      int status = kOk;
      if (!run.leftAlive.empty()) {
        Say(SceneName(source) + ": the module left objects alive after the scene:\n" + run.leftAlive);
        status = kTrouble;
      }
      context.out.Write(_json ? JsonLines(run) : Table(run));
      return status;
    } catch (const SceneError& fault) {
      Say(FaultText(source, fault));
      return kBadInput;
    }
  }

 private:
  std::vector<std::string> _scenes;
  bool _json = false, _developmentStage = false;
};

}  // namespace

std::unique_ptr<Command> MakeRunCommand() { return std::make_unique<RunCommand>(); }

}  // namespace kevhost::cli
