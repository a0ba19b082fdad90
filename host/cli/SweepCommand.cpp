// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them.
#include "Command.h"
#include "Output.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "Trace.h"

#include <CLI/CLI.hpp>

namespace kevhost::cli {
namespace {

class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command
        .add_option("scene", _scene,
                    "the scene to sweep, - for standard input (default: the built-in scene)")
        ->type_name("SCENE");
    command.add_flag("--json", _json, "print JSON Lines, one object per faulted run");
    command.add_option("--request", _request, "sweep request N alone (from 1)")->type_name("N");
    command
        .add_option("--mode", _mode,
                    "fail the call alone (transient), or it and every later call of the request "
                    "(persistent), or both (the default)")
        ->type_name("MODE");
    command.add_flag("--dev-stage", _options.developmentStage,
                     "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (_mode != "transient" && _mode != "persistent" && _mode != "both")
      return UsageError("--mode is transient, persistent or both, not '" + Printable(_mode) + "'",
                        "sweep");
    if (!_request.empty() && !ReadRequestNumber())
      return UsageError("--request is a request's number, not '" + Printable(_request) + "'",
                        "sweep");
    if (!kChecksBuilt) return NoChecks("sweep");
    if (!LoadTheModule(context)) return kTrouble;
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    return Guarded(_scene, [&]() -> int {
      Scene scene = LoadNamedScene(_scene);
      if (_options.onlyRequest > static_cast<int>(scene.requests.size()))
        return UsageError("--request " + std::to_string(_options.onlyRequest) + ": " +
                              Printable(SceneName(_scene)) + " has " +
                              Count(scene.requests.size(), "request"),
                          "sweep");
      const SweepResult sweep = SweepScene(scene, _options);
      context.out.Write(_json ? SweepJsonLines(sweep, SceneName(_scene))
                              : SweepTable(sweep, SceneName(_scene)));
      return sweep.Failed() ? kTrouble : kOk;
    });
  }

 private:
  // --request N: a number from 1, within an int.
  bool ReadRequestNumber() {
    if (_request.size() > 9 || _request.find_first_not_of("0123456789") != std::string::npos)
      return false;
    _options.onlyRequest = std::stoi(_request);
    return _options.onlyRequest > 0;
  }

  std::string _scene, _mode = "both", _request;
  SweepOptions _options;
  bool _json = false;
};

}  // namespace

int NoChecks(const std::string& what) {
  Say(what + " needs the stand-in's checks, and this build has none (QOR_STANDIN_CHECKS is off)");
  return kTrouble;
}

std::unique_ptr<Command> MakeSweepCommand() { return std::make_unique<SweepCommand>(); }

}  // namespace kevhost::cli
