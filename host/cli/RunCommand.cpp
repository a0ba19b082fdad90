// kevhost run: runs scenes, one after the other, and prints what each
// request got back.
#include "Command.h"
#include "Expect.h"
#include "Output.h"
#include "Runner.h"
#include "SceneFiles.h"
#include "Trace.h"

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
    command.add_flag("--trace", _trace, "under each request, the platform calls it made and the objects alive");
    command.add_option("--expect", _expected, "compare the JSON Lines with expected ones and print what differs")
        ->type_name("FILE.jsonl");
  }

  int Run(Context& context) override {
    if (_trace && !kChecksBuilt) return NoChecks("--trace");
    if (!LoadTheModule(context)) return kTrouble;
    const std::string source = _scenes.empty() ? "" : _scenes.front();
    try {
      TraceHooks trace;
      const RunResult run = RunScene(LoadNamedScene(source), _developmentStage, _trace ? &trace : nullptr);
      int status = kOk;
      if (!run.leftAlive.empty()) {
        Say(SceneName(source) + ": the module left objects alive after the scene:\n" + run.leftAlive);
        status = kTrouble;
      }
      if (!_expected.empty()) return Worse(status, Expect(context, JsonLines(run)));
      context.out.Write(_json ? JsonLines(run) : Table(run));
      return status;
    } catch (const SceneError& fault) {
      Say(FaultText(source, fault));
      return kBadInput;
    }
  }

 private:
  // The run's JSON Lines beside the expected file: what differs, request by request.
  int Expect(Context& context, const std::string& actual) const {
    std::string expected;
    if (!ReadFile(_expected, expected)) return kBadInput;
    try {
      const Comparison c = CompareJsonLines(expected, actual, _expected);
      context.out.Write(c.diff);
      if (c.differing) Say(std::to_string(c.differing) + " requests differ from " + _expected);
      return c.differing ? kTrouble : kOk;
    } catch (const ExpectError& e) {
      Say(e.what());
      return kBadInput;
    }
  }

  std::vector<std::string> _scenes;
  std::string _expected;
  bool _json = false, _developmentStage = false, _trace = false;
};

}  // namespace

std::unique_ptr<Command> MakeRunCommand() { return std::make_unique<RunCommand>(); }

}  // namespace kevhost::cli
