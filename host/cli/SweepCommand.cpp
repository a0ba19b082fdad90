// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them.
#include "Checks.h"
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "SceneError.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "SweepTable.h"
#include "Text.h"

namespace kevhost::cli {
namespace {

class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scene", _scene,
                  "the scene to sweep, - for standard input (default: the built-in scene)", false);
    command.add_flag("--json", _json, "print JSON Lines, one object per faulted run");
    command.add_option("--request", _request, "sweep request N alone (from 1)")->type_name("N");
    command
        .add_option("--mode", _mode,
                    "fail the call alone (transient), or it and every later call of the request "
                    "(persistent), or both (the default)")
        ->type_name("MODE");
    DeclareDevStage(command, _options.developmentStage);
  }

  ExitStatus Run(Context& context) override {
    if (_mode != "transient" && _mode != "persistent" && _mode != "both")
      throw Failure::Usage("--mode is transient, persistent or both, not '" + Printable(_mode) +
                           "'");
    if (!_request.empty() && !ReadRequestNumber())
      throw Failure::Usage("--request is a request's number, not '" + Printable(_request) + "'");
    RequireSweep("sweep");
    LoadModule(context.modulePath);
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    BoundScene bound = LoadNamedScene(_scene);
    const std::string& name = bound.scene.name;
    const size_t requests = bound.scene.requests.size();
    if (_options.onlyRequest > static_cast<int>(requests))
      throw Failure::Usage("--request " + std::to_string(_options.onlyRequest) + ": " +
                           Printable(name) + " has " + Count(requests, "request"));
    const SweepResult sweep = SweepScene(bound, _options);
    context.out.Write(_json ? SweepJsonLines(sweep, name) : SweepTable(sweep, name));
    return sweep.Failed() ? kTrouble : kOk;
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

std::unique_ptr<Command> MakeSweepCommand() { return std::make_unique<SweepCommand>(); }

}  // namespace kevhost::cli
