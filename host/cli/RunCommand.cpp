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
#include "Text.h"
#include "Trace.h"

#include <algorithm>

namespace kevhost::cli {
namespace {

class RunCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(
        command, "scenes", _scenes,
        "the scenes to run, in order; - for standard input (default: the built-in scene)");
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
    if (_json && !_expected.empty())
      throw Failure::Usage(
          "--json and --expect do not go together: --expect prints what differs from the "
          "expected JSON Lines in place of the output");
    if (_expected.empty()) return RunScenes(context);
    // Compared, the status is diff's: 1 for differences alone, 2 for any
    // trouble, whose differences would say nothing.
    std::string lines;  // the JSON Lines of every scene
    if (Settle([&] { return RunScenes(context, &lines); }) != kOk) return kBadInput;
    return Expect(context.out, lines);
  }

 private:
  // Runs the scenes, printing what they got back, or keeping their JSON
  // Lines in `lines` when it is given. A bad scene gets its message and no
  // output; the scenes after it still run.
  ExitStatus RunScenes(Context& context, std::string* lines = nullptr) {
    if (_trace) RequireChecks("--trace");
    LoadModule(context.modulePath);
    if (_scenes.empty()) _scenes.push_back("");
    ExitStatus status = kOk;
    for (size_t i = 0; i < _scenes.size(); ++i) {
      const int position = static_cast<int>(i) + 1;
      status = Worse(status, Settle([&] { return RunOne(_scenes[i], position, context, lines); }));
      if (context.out.Failed()) break;  // the rest would be lost too
    }
    return status;
  }

  // `position`: the scene's place on the command line, from 1.
  ExitStatus RunOne(const std::string& source, int position, Context& context,
                    std::string* lines) const {
    TraceHooks trace;
    SceneRun r = RunNamedScene(context, source, _developmentStage, _trace ? &trace : nullptr);
    const std::string& name = r.bound.scene.name;
    const TextSink out = [&context](std::string_view text) { context.out.Write(text); };
    if (lines)
      *lines += JsonLines(r.run, name, position);
    else if (_json)
      WriteJsonLines(r.run, name, position, out);
    else
      WriteRunTable(r.run, name, out);
    const ExitStatus status = r.status;
    if (position == static_cast<int>(_scenes.size())) KeepToExit(std::move(r));
    return status;
  }

  // The run's JSON Lines beside the expected file: what differs, record by
  // record, and how many records do; a Failure (bad input) when the
  // expected file cannot be read as JSON Lines.
  ExitStatus Expect(StandardOutput& out, const std::string& actual) const {
    return Settle([&] {
      const Comparison c = CompareWithExpected(_expected, actual);
      out.Write(c.diff);
      if (!c.differing) return kOk;
      Say(Failure(kTrouble, _expected, "",
                  Count(c.differing, "record") + (c.differing == 1 ? " differs" : " differ") +
                      " from the run"));
      return kTrouble;
    });
  }

  std::vector<std::string> _scenes;
  std::string _expected;
  bool _json = false, _developmentStage = false, _trace = false;
};

}  // namespace

std::unique_ptr<Command> MakeRunCommand() { return std::make_unique<RunCommand>(); }

}  // namespace kevhost::cli
