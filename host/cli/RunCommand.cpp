// kevhost run: runs scenes, one after the other, and prints what each
// request got back.
#include "Checks.h"
#include "Command.h"
#include "Expect.h"
#include "JsonLines.h"
#include "Module.h"
#include "Options.h"
#include "SceneFiles.h"
#include "Table.h"
#include "Trace.h"

#include <algorithm>

namespace kevhost::cli {
namespace {

class RunCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scenes", _scenes,
                  "the scenes to run, in order; - for standard input (default: the built-in scene)",
                  false);
    command.add_flag("--json", _json,
                     "print JSON Lines: a record per request, per tooltip item that reported, and "
                     "a summary per scene");
    DeclareDevStage(command, _developmentStage);
    command.add_flag("--trace", _trace,
                     "under each request, the platform calls it made and the objects alive");
    command
        .add_option("--expect", _expected,
                    "compare the JSON Lines with expected ones and print what differs, instead of "
                    "the output")
        ->type_name("FILE.jsonl");
  }

  ExitStatus Run(Context& context) override {
    if (std::count(_scenes.begin(), _scenes.end(), "-") > 1)
      throw Failure::Usage("standard input (-) can be read only once");
    if (_trace) RequireChecks("--trace");
    LoadModule(context.modulePath);
    if (_scenes.empty()) _scenes.push_back("");
    ExitStatus status = kOk;
    std::string lines;  // the JSON Lines of every scene, when they are compared
    for (const std::string& source : _scenes) {
      // A bad scene gets its message and no output; the scenes after it still run.
      status =
          Worse(status, Settle([&] {
                  return RunOne(context, source, _expected.empty() ? &context.out : nullptr, lines);
                }));
      if (context.out.Failed()) break;  // the rest would be lost too
    }
    if (_expected.empty()) return status;
    return Worse(status, Settle([&] { return Expect(context.out, lines); }));
  }

 private:
  // Without `out`, the scene's JSON Lines are kept in `lines` instead.
  ExitStatus RunOne(const Context& context, const std::string& source, StandardOutput* out,
                    std::string& lines) const {
    TraceHooks trace;
    const SceneRun r = RunNamedScene(context, source, _developmentStage, _trace ? &trace : nullptr);
    const std::string& name = r.bound.scene.name;
    if (!out)
      lines += JsonLines(r.run, name);
    else if (_json)
      WriteJsonLines(r.run, name, [out](std::string_view text) { out->Write(text); });
    else
      WriteRunTable(r.run, name, [out](std::string_view text) { out->Write(text); });
    return r.status;
  }

  // The run's JSON Lines beside the expected file: what differs, request by request.
  ExitStatus Expect(StandardOutput& out, const std::string& actual) const {
    const Comparison c = CompareWithExpected(_expected, actual);
    out.Write(c.diff);
    if (!c.differing) return kOk;
    Say(std::to_string(c.differing) + " records differ from " + _expected);
    return kTrouble;
  }

  std::vector<std::string> _scenes;
  std::string _expected;
  bool _json = false, _developmentStage = false, _trace = false;
};

}  // namespace

std::unique_ptr<Command> MakeRunCommand() { return std::make_unique<RunCommand>(); }

}  // namespace kevhost::cli
