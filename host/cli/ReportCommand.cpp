// kevhost report: runs a scene and writes one self-contained page of it:
// the sheet's picture, the requests' answers and, with --sweep, the fault
// sweep's summary.
#include "Command.h"
#include "PictureFile.h"
#include "Report.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "Trace.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace kevhost::cli {
namespace {

class ReportCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command
        .add_option("scene", _scene,
                    "the scene to run, - for standard input (default: the built-in scene)")
        ->type_name("SCENE");
    command.add_option("-o,--output", _output, "the page to write; - for standard output")
        ->type_name("FILE.html")
        ->required();
    command.add_flag("--sweep", _sweep, "sweep the scene's platform calls too and add the summary");
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (_sweep && !kChecksBuilt) return NoChecks("report --sweep");
    if (OutputIsScene(_output, _scene)) return kBadInput;
    if (!LoadTheModule(context)) return kTrouble;
    return Guarded(_scene, [&]() -> int {
      Scene scene = LoadNamedScene(_scene);
      // The sweep's runs start from the process as it is now, so it goes
      // before the page's own run.
      std::optional<SweepResult> sweep;
      if (_sweep) {
        SweepOptions options;
        options.developmentStage = _developmentStage;
        sweep = SweepScene(scene, options);
      }
      const SceneRun r = RunLoadedScene(_scene, std::move(scene), _developmentStage);
      const std::string page =
          ReportHtml(r.scene, r.run, sweep ? &*sweep : nullptr, SceneName(_scene));
      return WriteOutput(context, _output, page, sweep && sweep->Failed() ? kTrouble : r.status);
    });
  }

 private:
  std::string _scene, _output;
  bool _sweep = false, _developmentStage = false;
};

}  // namespace

std::unique_ptr<Command> MakeReportCommand() { return std::make_unique<ReportCommand>(); }

}  // namespace kevhost::cli
