// kevhost report: runs a scene and writes one self-contained page of it:
// the sheet's picture, the requests' answers and, with --sweep, the fault
// sweep's summary.
#include "Checks.h"
#include "Module.h"
#include "Options.h"
#include "ReportPage.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "WritingCommand.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace kevhost::cli {
namespace {

class ReportCommand : public WritingCommand {
 public:
  ReportCommand()
      : WritingCommand("the scene to run, - for standard input (default: the built-in scene)",
                       "the page to write; - for standard output", "FILE.html") {}

  ExitStatus Make(Context& context) override {
    if (_sweep) RequireChecks("report --sweep");
    LoadModule(context.modulePath);
    SweepOptions options;
    options.modulePath = context.modulePath;
    BoundScene bound = LoadNamedScene(context, _scene, _sweep ? &options.sceneText : nullptr);
    // The sweep's runs start from the process as it is now, so it goes
    // before the page's own run.
    std::optional<SweepResult> sweep;
    if (_sweep) {
      options.developmentStage = _developmentStage;
      sweep = SweepShowingProgress(bound, options);
      if (sweep->interrupted)
        throw Failure(kInterrupted, "the sweep was interrupted: no page written");
    }
    SceneRun r = RunLoadedScene(std::move(bound), _developmentStage);
    Write(context,
          ReportPageHtml(r.bound.scene, r.run, sweep ? &*sweep : nullptr, r.bound.scene.name));
    const ExitStatus status = sweep && sweep->Failed() ? kTrouble : r.status;
    KeepToExit(std::move(r));
    return status;
  }

 private:
  void DeclareOwn(CLI::App& command) override {
    command.add_flag("--sweep", _sweep, "sweep the scene's platform calls too and add the summary");
  }

  bool _sweep = false;
};

}  // namespace

std::unique_ptr<Command> MakeReportCommand() { return std::make_unique<ReportCommand>(); }

}  // namespace kevhost::cli
