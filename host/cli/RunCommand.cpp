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
    command.add_option("scenes", _scenes, "the scenes to run, in order; - for standard input (default: the built-in scene)")
        ->type_name("SCENE");
    command.add_flag("--json", _json, "print JSON Lines: a record per request, per tooltip item that reported, and a summary per scene");
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (std::count(_scenes.begin(), _scenes.end(), "-") > 1)
      return UsageError("standard input (-) can be read only once");
    if (!LoadTheModule(context)) return kTrouble;
    if (_scenes.empty()) _scenes.push_back("");
    int status = kOk;
    for (const std::string& source : _scenes) {
      status = Worse(status, RunOne(source, context.out));
      if (context.out.Failed()) break;  // the rest would be lost too
    }
    return status;
  }

 private:
  // A bad scene gets its message and no output; the scenes after it still run.
  int RunOne(const std::string& source, StandardOutput& out) const {
    const std::string name = SceneName(source);
    try {
      const SceneRun r = RunNamedScene(source, _developmentStage);
      out.Write(_json ? JsonLines(r.run, name) : Table(r.run, name));
      return r.status;
    } catch (const SceneError& fault) {
      Say(FaultText(source, fault));
      return kBadInput;
    }
  }

  std::vector<std::string> _scenes;
  bool _json = false, _developmentStage = false;
};

}  // namespace

std::unique_ptr<Command> MakeRunCommand() { return std::make_unique<RunCommand>(); }

}  // namespace kevhost::cli
