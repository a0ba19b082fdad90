// kevhost sweep: fails each platform call of each request in turn, in a
// child process per run, and sorts the runs by what came of them; or a
// shard's share of those runs (--shard), or joins the shards' parts (--merge).
#include "Checks.h"
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "Printable.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "SweepRecords.h"
#include "SweepShard.h"
#include "SweepTable.h"
#include "Text.h"
#include "TextDigest.h"

#include <cstdlib>

namespace kevhost::cli {
namespace {

// The request --request names, from 1 to the scene's request count; a usage
// failure that gives that range for anything else.
int RequestNumber(const std::string& text, const Scene& scene) {
  const size_t requests = scene.requests.size();
  char* end = nullptr;
  // Empty text leaves end null and is refused below. A number too large for long comes back as the
  // largest long, which is past the request count.
  const long number = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
  // The whole text has to be the number: "3x" stops at the "x" and is refused. The test for 1
  // comes before the cast, as a negative number would turn into a huge size_t.
  if (end && *end == '\0' && number >= 1 && static_cast<size_t>(number) <= requests)
    return static_cast<int>(number);
  const std::string name = Printable(scene.name);
  // A scene without requests gets its own words, since "from 1 to 0" would tell nothing.
  const std::string range = requests == 0
                                ? name + " has no requests"
                                : "give a request from 1 to " + std::to_string(requests) + " (" +
                                      name + " has " + Count(requests, "request") + ")";
  throw Failure::Usage("--request " + Printable(text) + ": " + range);
}

// Both ways through, a sweep made by Run and parts joined by Merge, end in Shown with a
// SweepResult and a SweepIdentity, so that joined parts print in the same form as a sweep made in
// one go.
class SweepCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scene", _scene,
                  "the scene to sweep, - for standard input (default: the built-in scene)");
    command.add_flag("--json", _json,
                     "print JSON Lines, one object per faulted run, then a summary record");
    command.add_option("--request", _request, "sweep request N alone (from 1)")->type_name("N");
    command
        .add_option("--mode", _mode,
                    "fail the call alone (transient), or it and every later call of the request "
                    "(persistent), or both (the default)")
        ->type_name("MODE");
    command.add_option("-j,--jobs", _jobs, "make N runs at once (default: one per processor)")
        ->type_name("N");
    DeclareDevStage(command, _options.developmentStage);
    command
        .add_option("--shard", _shard,
                    "make the K-th of N shares of the planned runs, K from 1 (default: the shard "
                    "that TEST_SHARD_INDEX, GTEST_SHARD_INDEX or JOB_COMPLETION_INDEX gives)")
        ->type_name("K/N");
    command
        .add_option("--shard-count", _shardCount,
                    "the count of shards, with JOB_COMPLETION_INDEX (from 0) for the shard")
        ->type_name("N");
    command
        .add_option("--merge", _merge,
                    "join the --json outputs of a sweep's shards, one of each, into the whole "
                    "sweep's output, sweeping nothing")
        ->type_name("PART")
        ->expected(1, -1);
  }

  ExitStatus Run(Context& context) override {
    // Goes first, as joining needs neither the module nor the checks, and Merge refuses the
    // sweep's options itself.
    if (!_merge.empty()) return Merge(context);
    if (_mode != "transient" && _mode != "persistent" && _mode != "both")
      throw Failure::Usage("--mode is transient, persistent or both, not '" + Printable(_mode) +
                           "'");
    if (!_jobs.empty()) _options.jobs = JobsOption(_jobs, "runs");
    // More than a check: where the runner names a status file, ChooseShard writes it to say the
    // shard was taken. With no shard option and no runner's variable it answers a default Shard.
    _options.shard = ChooseShard(_shard, _shardCount);
    RequireChecks("sweep");
    LoadModule(context.modulePath);
    // Each kind is on unless the other was asked for alone: "persistent" gives false and true,
    // "both" gives true twice. This relies on the mode having been checked above.
    _options.transient = _mode != "persistent";
    _options.persistent = _mode != "transient";
    _options.modulePath = context.modulePath;
    // Also stores the text in _options.sceneText, which the digest below reads, so the load has to
    // come first.
    BoundScene bound = LoadNamedScene(context, _scene, &_options.sceneText);
    // Records what was swept, to go out with the results. A report given a joined sweep compares
    // the digest and the development stage with its own and refuses another scene's.
    SweepIdentity of;
    of.digest = TextDigest(*_options.sceneText);
    // Has to wait for the scene, whose request count sets the range.
    if (!_request.empty()) _options.onlyRequest = RequestNumber(_request, bound.scene);
    of.scene = bound.scene.name;
    of.onlyRequest = _options.onlyRequest;
    of.transient = _options.transient;
    of.persistent = _options.persistent;
    of.developmentStage = _options.developmentStage;
    return Shown(context, SweepShowingProgress(bound, _options), of);
  }

 private:
  // The parts joined, shown as the whole sweep would be; the options that
  // make a sweep are the parts' own.
  ExitStatus Merge(Context& context) {
    // An option counts as given when it differs from its default, so "--mode both" passes here.
    // --json is not refused, as it only chooses the form of the output.
    if (!_scene.empty() || !_request.empty() || _mode != "both" || !_jobs.empty() ||
        _options.developmentStage || !_shard.empty() || !_shardCount.empty())
      throw Failure::Usage(
          "--merge joins the parts as they were swept: it takes no SCENE, "
          "--request, --mode, --jobs, --dev-stage, --shard or --shard-count");
    const JoinedSweep joined = JoinPartFiles(_merge);
    return Shown(context, joined.sweep, joined.of);
  }

  ExitStatus Shown(Context& context, const SweepResult& sweep, const SweepIdentity& of) const {
    // Written before the status is chosen, so an interrupted sweep still prints what its result
    // holds. The interrupt then outranks any failure found.
    context.out.Write(_json ? SweepJsonLines(sweep, of) : SweepTable(sweep, of.scene));
    if (sweep.interrupted) return kInterrupted;
    return sweep.Failed() ? kTrouble : kOk;
  }

  // Merge compares _mode with this default, so the two have to change together.
  std::string _scene, _mode = "both", _request, _jobs, _shard, _shardCount;
  std::vector<std::string> _merge;
  SweepOptions _options;
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeSweepCommand() { return std::make_unique<SweepCommand>(); }

}  // namespace kevhost::cli
