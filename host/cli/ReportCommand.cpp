// kevhost report: runs a scene and writes one self-contained page of it:
// the sheet's picture, the requests' answers and, with --sweep, the fault
// sweep's summary, or with --sweep-from that of a sweep made in shards.
#include "Checks.h"
#include "Module.h"
#include "Options.h"
#include "ReportPage.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "TextDigest.h"
#include "WritingCommand.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <vector>

namespace kevhost::cli {
namespace {

class ReportCommand : public WritingCommand {
 public:
  ReportCommand()
      : WritingCommand("the scene to run, - for standard input (default: the built-in scene)",
                       "the page to write; - for standard output", "FILE.html") {}

  ExitStatus Make(Context& context) override {
    if (_sweep && !_sweepFrom.empty())
      throw Failure::Usage("--sweep sweeps the scene, --sweep-from takes a sweep made: give one");
    if (_sweep) RequireChecks("report --sweep");
    // The parts are read before the module is loaded, the sweep's work all done.
    std::optional<JoinedSweep> joined;
    if (!_sweepFrom.empty()) joined = JoinPartFiles(_sweepFrom);
    LoadModule(context.modulePath);
    SweepOptions options;
    options.modulePath = context.modulePath;
    BoundScene bound = LoadNamedScene(context, _scene, &options.sceneText);
    const std::string digest = TextDigest(*options.sceneText);
    // The sweep's runs start from the process as it is now, so it goes
    // before the page's own run.
    std::optional<SweepResult> sweep;
    if (_sweep) {
      options.developmentStage = _developmentStage;
      sweep = SweepShowingProgress(bound, options);
    }
    if (joined) sweep = OfThisScene(std::move(*joined), digest);
    if (sweep && sweep->interrupted)
      throw Failure(kInterrupted, "the sweep was interrupted: no page written");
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
    command
        .add_option("--sweep-from", _sweepFrom,
                    "add the summary of the sweep of the scene made in shards, joined from "
                    "their --json outputs, one of each")
        ->type_name("PART")
        ->expected(1, -1);
  }

  // The joined sweep, when it is of the scene the page runs, as the page runs it.
  SweepResult OfThisScene(JoinedSweep joined, const std::string& digest) const {
    if (joined.of.digest != digest)
      throw Failure(kBadInput, _sweepFrom.front(), "",
                    "the sweep is of another scene: its text's digest is " + joined.of.digest +
                        ", the page's scene's " + digest);
    if (joined.of.developmentStage != _developmentStage)
      throw Failure(kBadInput, _sweepFrom.front(), "",
                    std::string("the sweep ran ") +
                        (joined.of.developmentStage ? "with" : "without") +
                        " --dev-stage, the page's run " + (_developmentStage ? "with" : "without") +
                        ": give it to both or neither");
    return std::move(joined.sweep);
  }

  bool _sweep = false;
  std::vector<std::string> _sweepFrom;
};

}  // namespace

std::unique_ptr<Command> MakeReportCommand() { return std::make_unique<ReportCommand>(); }

}  // namespace kevhost::cli
