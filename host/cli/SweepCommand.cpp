// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them.
#include "Command.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "Trace.h"
#include "Workers.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

namespace kevhost::cli {
namespace {

// A line on standard error that each Show replaces, at most ten times a second.
class ProgressLine {
 public:
  void Show(const std::string& text) {
    const auto now = std::chrono::steady_clock::now();
    if (_shown && now - _last < std::chrono::milliseconds(100)) return;
    _last = now;
    _shown = true;
    std::fprintf(stderr, "\r%s\033[K", text.c_str());
    std::fflush(stderr);
  }
  void Clear() {
    if (_shown) std::fputs("\r\033[K", stderr);
    _shown = false;
  }

 private:
  bool _shown = false;
  std::chrono::steady_clock::time_point _last;
};

class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command
        .add_option("scene", _scene,
                    "the scene to sweep, - for standard input (default: the built-in scene)")
        ->type_name("SCENE");
    command.add_flag("--json", _json, "print JSON Lines, one object per faulted run");
    command.add_option("--request", _options.onlyRequest, "sweep request N alone (from 1)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--mode", _mode,
                    "fail the call alone, or it and every later call of the request")
        ->check(CLI::IsMember({"transient", "persistent", "both"}));
    command
        .add_option("-j,--jobs", _options.jobs, "make N runs at once (default: one per processor)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_flag("--dev-stage", _options.developmentStage,
                     "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (!kChecksBuilt) return NoChecks("sweep");
    if (!LoadTheModule(context)) return kTrouble;
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    return Guarded(_scene, [&]() -> int {
      Scene scene = LoadNamedScene(_scene);
      if (_options.onlyRequest > static_cast<int>(scene.requests.size()))
        return UsageError("--request " + std::to_string(_options.onlyRequest) + ": " +
                          SceneName(_scene) + " has " + std::to_string(scene.requests.size()) +
                          " requests");
      ProgressLine line;
      if (StandardErrorIsTerminal())
        _options.progress = [&line](const SweepProgress& p) { line.Show(SweepProgressText(p)); };
      const SweepResult sweep = SweepScene(scene, _options);
      line.Clear();
      context.out.Write(_json ? SweepJsonLines(sweep, SceneName(_scene))
                              : SweepTable(sweep, SceneName(_scene)));
      if (sweep.interrupted) return kInterrupted;
      return sweep.Failed() ? kTrouble : kOk;
    });
  }

 private:
  std::string _scene, _mode = "both";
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
