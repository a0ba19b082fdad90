// kevhost explore: random scenes, each judged by what must hold of any
// scene, its findings written to a folder with the command that shows each.
#include "Checks.h"
#include "Command.h"
#include "Directory.h"
#include "Explore.h"
#include "ExploreOutput.h"
#include "InputFile.h"
#include "Module.h"
#include "ModuleLocation.h"
#include "Options.h"
#include "OutputFile.h"
#include "Printable.h"
#include "Random.h"
#include "Reduce.h"
#include "SceneFiles.h"
#include "SceneGenerator.h"
#include "ShellCommand.h"
#include "StatusLine.h"
#include "Workers.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace kevhost::cli {
namespace {

// A whole number from `low` to `high`, or a usage failure that says so.
uint64_t WholeNumber(const std::string& option, const std::string& text, uint64_t low,
                     uint64_t high) {
  char* end = nullptr;
  const unsigned long long value =
      text.empty() || text[0] == '-' ? 0 : std::strtoull(text.c_str(), &end, 10);
  if (!end || *end != '\0' || value < low || value > high)
    throw Failure::Usage(option + " is a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + Printable(text) + "'");
  return value;
}

// The scene a finding is kept as: the smallest one that still shows it,
// as kevhost reduce finds it by the finding's condition, its commands
// starting this program; the scene as found where it has no condition (a
// hang), or where the reducer could not take it (the finding did not show
// again). `reduce` is cleared, and the scene kept as found, when ^C ended
// the reduction: the findings left are then kept as found too.
std::string Reduced(const Finding& finding, const ExploreRun& run, const std::string& module,
                    bool& reduce) {
  const std::string found = finding.shows.dump(1) + "\n";
  const std::string condition = ReduceConditionText(run, finding, ShellQuoted(ProgramFile()));
  if (!reduce || condition.empty()) return found;
  ReduceOptions options;
  options.sceneName = "the scene of a finding";
  options.modulePath = module;
  options.developmentStage = run.developmentStage;
  options.jobs = ProcessorCount();
  try {
    const ReduceResult reduced =
        ReduceScene(found, ParseCondition(condition, run.against), options);
    reduce = !reduced.interrupted;
    return reduce ? reduced.scene : found;
  } catch (const Failure&) {
    return found;
  }
}

class ExploreCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("--seed", _seed, "the seed the scenes are drawn from (default: 1)")
        ->type_name("S");
    command.add_option("--count", _count, "how many scenes to draw (default: 100)")->type_name("N");
    command.add_option("--size", _size, "at most M objects and M requests a scene (default: 8)")
        ->type_name("M");
    command
        .add_option("-o,--output", _directory,
                    "the folder the findings and the summary are written to (default: "
                    "explore-findings)")
        ->type_name("DIR");
    command.add_option("-j,--jobs", _jobs, "judge N scenes at once (default: one per processor)")
        ->type_name("N");
    command
        .add_option("--against", _against, "another build of the module, which must answer alike")
        ->type_name("MODULE");
    command.add_option("--scene", _scene, "judge this scene instead of drawing scenes")
        ->type_name("FILE");
    command
        .add_option("--relation", _relation,
                    "judge this relation alone: main, renamed, reordered, unrelated, alone or "
                    "against")
        ->type_name("NAME");
    DeclareDevStage(command, _options.developmentStage);
    command.add_flag("--as-found", _asFound,
                     "write each finding's scene as it was found, not reduced to the smallest "
                     "one that still shows it");
    command.add_flag("--write-scenes", _writeScenes,
                     "write every scene drawn to DIR too, as s-N.json (N from 0)");
  }

  ExitStatus Run(Context& context) override {
    ReadOptions(context);
    RequireExplore("explore");
    if (!_scene.empty()) ReadScene(context);
    // Made once there is something to write: a module that cannot be
    // loaded leaves no folder behind.
    CheckDirectory(_run.directory);
    StatusLine line;
    if (line.Shown())
      _options.progress = [&line](const ExploreProgress& p) {
        line.Show("explore: " + std::to_string(p.done) + "/" + std::to_string(p.total) +
                  " scenes, " + std::to_string(p.failures) + " findings, " +
                  std::to_string(static_cast<long>(p.seconds)) + " s");
      };
    ExploreResult result = Explore(_options);
    line.Clear();
    Write(result);
    context.out.Write(ExploreSummary(_run, result));
    if (result.interrupted) return kInterrupted;
    return result.findings.empty() ? kOk : kTrouble;
  }

 private:
  void ReadOptions(const Context& context) {
    _options.seed = _seed.empty() ? 1 : WholeNumber("--seed", _seed, 0, UINT64_MAX);
    _options.count = _count.empty() ? 100 : WholeNumber("--count", _count, 0, 100000000);
    _options.size = _size.empty() ? 8 : static_cast<int>(WholeNumber("--size", _size, 1, 10000));
    if (!_jobs.empty()) _options.jobs = static_cast<int>(WholeNumber("--jobs", _jobs, 1, 4096));
    if (!_relation.empty() && !IsRelation(_relation))
      throw Failure::Usage(
          "--relation is main, renamed, reordered, unrelated, alone or against, "
          "not '" +
          Printable(_relation) + "'");
    if (_scene == "-")
      throw Failure::Usage(
          "--scene takes a file, which a finding's command names again; not "
          "standard input");
    if (_relation == "against" && _against.empty())
      throw Failure::Usage("--relation against needs --against MODULE");
    _options.only = _relation;
    _options.module = context.modulePath;
    _options.against = _against;
    _run = {context.modulePath == DefaultModulePath() ? "" : context.modulePath,
            _against,
            _directory,
            _options.developmentStage,
            _options.seed,
            _options.size,
            _options.count};
  }

  // The one scene to judge, checked here as kevhost check checks it, so
  // that a bad one is said with its place before anything runs.
  void ReadScene(const Context& context) {
    LoadNamedScene(context, _scene);
    _options.sceneText = ReadInputFile(
        _scene, Failure(kBadInput, _scene, "", "cannot read the scene"),
        InputBound{context.maxSceneSize, Failure(kBadInput, _scene, "", "the scene is too large")});
    _options.sceneName = _scene;
    _options.count = _run.count = 1;
  }

  // Each finding's scene, the JSON Lines and the summary, in the folder.
  void Write(const ExploreResult& result) {
    MakeDirectory(_run.directory);
    // The reducer runs each candidate in a child of this process, with the
    // module loaded; the exploration's own runs loaded it in theirs alone.
    if (!_asFound && !result.findings.empty()) LoadModule(_options.module);
    bool reduce = !_asFound;
    for (size_t i = 0; i < result.findings.size(); ++i)
      WriteOutputFile(FindingFile(_run, i + 1),
                      Reduced(result.findings[i], _run, _options.module, reduce));
    if (_writeScenes && !_options.sceneText)
      for (size_t i = 0; i < result.scenes; ++i)
        WriteOutputFile(_run.directory + "/s-" + std::to_string(i) + ".json",
                        GenerateScene(SceneSeed(_options.seed, i), _options.size).dump(1) + "\n");
    WriteOutputFile(_run.directory + "/findings.jsonl", ExploreJsonLines(_run, result));
    WriteOutputFile(_run.directory + "/summary.txt", ExploreSummary(_run, result));
  }

  std::string _seed, _count, _size, _jobs, _against, _scene, _relation;
  std::string _directory = "explore-findings";
  bool _writeScenes = false, _asFound = false;
  ExploreOptions _options;
  ExploreRun _run;
};

}  // namespace

std::unique_ptr<Command> MakeExploreCommand() { return std::make_unique<ExploreCommand>(); }

}  // namespace kevhost::cli
