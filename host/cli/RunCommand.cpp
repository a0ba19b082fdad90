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
    command
        .add_option(
            "scenes", _scenes,
            "the scenes to run, in order; - for standard input (default: the built-in scene)")
        ->type_name("SCENE");
    command.add_flag("--json", _json,
                     "print JSON Lines: a record per request, per tooltip item that reported, and "
                     "a summary per scene");
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
    command.add_flag("--trace", _trace,
                     "under each request, the platform calls it made and the objects alive");
    command
        .add_option("--expect", _expected,
                    "compare the JSON Lines with expected ones and print what differs, instead of "
                    "the output")
        ->type_name("FILE.jsonl");
  }

  int Run(Context& context) override {
    if (std::count(_scenes.begin(), _scenes.end(), "-") > 1)
      return UsageError("standard input (-) can be read only once", "run");
    if (_trace && !kChecksBuilt) return NoChecks("--trace");
    // Compared, the status is diff's: 1 for differences alone, 2 for any trouble.
    const int trouble = _expected.empty() ? kTrouble : kBadInput;
    if (!LoadTheModule(context)) return trouble;
    if (_scenes.empty()) _scenes.push_back("");
    int status = kOk;
    std::string lines;  // the JSON Lines of every scene, when they are compared
    for (size_t i = 0; i < _scenes.size(); ++i) {
      status = Worse(status, RunOne(_scenes[i], static_cast<int>(i) + 1,
                                    _expected.empty() ? &context.out : nullptr, lines));
      if (context.out.Failed()) break;  // the rest would be lost too
    }
    if (_expected.empty()) return status;
    // A run that had trouble is not compared: its differences would say nothing.
    return status == kOk ? Expect(context.out, lines) : kBadInput;
  }

 private:
  // A bad scene gets its message and no output; the scenes after it still run.
  // Without `out`, the scene's JSON Lines are kept in `lines` instead.
  int RunOne(const std::string& source, int position, StandardOutput* out,
             std::string& lines) const {
    const std::string name = SceneName(source);
    try {
      TraceHooks trace;
      const SceneRun r = RunNamedScene(source, _developmentStage, _trace ? &trace : nullptr);
      if (!out)
        lines += JsonLines(r.run, name, position);
      else
        out->Write(_json ? JsonLines(r.run, name, position) : Table(r.run, name));
      return r.status;
    } catch (const SceneError& fault) {
      SayFault(source, fault);
      return kBadInput;
    }
  }

  // The run's JSON Lines beside the expected file: what differs, request by request.
  int Expect(StandardOutput& out, const std::string& actual) const {
    std::string expected;
    if (!ReadFile(_expected, expected)) return kBadInput;
    const std::string name = Printable(_expected);
    try {
      const Comparison c = CompareJsonLines(expected, actual, name);
      out.Write(c.diff);
      if (c.differing)
        SayAbout(name, Count(c.differing, "record") + (c.differing == 1 ? " differs" : " differ") +
                           " from the run");
      return c.differing ? kTrouble : kOk;
    } catch (const ExpectError& e) {
      SayAbout(name + ":" + std::to_string(e.Line()), std::string("not JSON Lines: ") + e.what());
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
