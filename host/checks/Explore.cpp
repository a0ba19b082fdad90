/*
 * Spreads scenes over worker processes, runs each scene and its changed variants in child
 * processes of those workers, and gathers what crashed, hung, leaked or answered differently.
 * Explore starts the workers that Bodies plans; in a worker, ExploreShare loads the module, and
 * SceneJudge or OtherAnswers makes one JSON report per scene. Gathering, in the parent, adds the
 * reports up and compares two builds once both reports of a scene are in. Reports cross between
 * processes as JSON alone, so the keys a worker writes and those Gathering reads must change
 * together.
 */
#include "Explore.h"

#include "Binding.h"
#include "ChildProcess.h"
#include "CodeNames.h"
#include "Isolation.h"
#include "Module.h"
#include "Random.h"
#include "RecordJson.h"
#include "Runner.h"
#include "SceneGenerator.h"
#include "SceneVariants.h"
#include "Workers.h"

#include <algorithm>
#include <chrono>

namespace kevhost {

const char* const kRelations[] = {"main", "renamed", "reordered", "unrelated", "alone", "against"};
const size_t kRelationCount = std::size(kRelations);

// The match is exact, case included. "main" and "against" pass too, although SceneJudge has no
// variant for them: with either as the one relation asked for, a worker makes just the scene's own
// run.
bool IsRelation(const std::string& name) {
  return std::find(kRelations, kRelations + kRelationCount, name) != kRelations + kRelationCount;
}

namespace {

// Each relation draws its variant from a stream of its own, so that
// judging one relation alone draws what judging them all draws.
constexpr uint64_t kRenameStream = 0x52454E414D45ULL, kOrderStream = 0x4F52444552ULL,
                   kUnrelatedStream = 0x554E52454CULL;

// A scene's run in a child process started from the worker, which has
// loaded the module and run nothing: every run starts from a fresh world.
ChildRun RunText(const std::string& text, const std::string& name, bool developmentStage) {
  // Runs in the child, under RunAnswer: a Failure thrown while the scene is loaded, bound, run or
  // checked becomes the run's failure, which EndOf reads as a refusal. The ledger is read last,
  // after the run and its checks.
  BoundScene bound = Bind(LoadScene(text, name));
  RunResult run = RunScene(bound, developmentStage);
  CheckAnswersFinite(bound.scene, run);
  ChildRun child;
  child.construction = std::move(run.construction);
  child.requests = std::move(run.requests);
  child.alive = QORStandIn::AuditRows();
  return child;
}

// What a run ended in, when it is a finding of its own: a crash, a hang,
// a leak; or a refusal of the scene.
struct RunEnd {
  std::string kind, detail;  // kind empty: the run gave its answers
  bool refused = false;
};

// The order of the tests decides the verdict. The timeout goes first, because a child stopped for
// it may have delivered nothing and would otherwise pass for a crash. A failure goes before the
// ledger, because a failed run is handed over without its other records.
RunEnd EndOf(const Isolated& child) {
  if (child.timedOut) return {"hang", "the run did not finish in time and was stopped"};
  if (!child.delivered) {
    std::string how = child.signal.empty() ? "exit status " + std::to_string(child.exitStatus)
                                           : "ended by " + child.signal;
    // The first line of the child's error output alone is kept; without a line break, find gives
    // npos and substr takes the whole text. A result reads like "ended by SIGSEGV: first line".
    if (!child.errors.empty()) how += ": " + child.errors.substr(0, child.errors.find('\n'));
    return {"crash", how};
  }
  if (child.run.failure) return {"", child.run.failure->Message(), true};
  if (!child.run.alive.empty()) {
    std::string alive = "left alive:";
    for (const QORStandIn::AuditRow& row : child.run.alive)
      alive += " " + row.className + " (" + std::to_string(row.objects) + ")";
    return {"leak", alive};
  }
  return {};
}

// Judges one scene. The answers of its own run are kept in _main and _construction, and the
// variants are held against them, so Judge must fill both before a relation is judged. Judge moves
// the findings out and is therefore called once per object.
class SceneJudge {
 public:
  SceneJudge(const ExploreOptions& options, uint64_t index, uint64_t seed, Json scene)
      : _options(options), _index(index), _seed(seed), _scene(std::move(scene)) {}

  // The scene's own run, then each relation on it: as JSON for the
  // process that gathers them.
  Json Judge() {
    Json report = {{"scene", _index}, {"seed", _seed}};
    const Isolated main = Run(_scene);
    const RunEnd end = EndOf(main);
    report["requests"] = _scene.contains("requests") ? _scene["requests"].size() : 0;
    report["refused"] = end.refused ? Json(end.detail) : Json(nullptr);
    // A refusal is reported but is no finding. After a refusal, a crash, a hang or a leak the
    // relations are skipped, as there are no sound answers to compare a variant with; the report
    // then lacks "answers", which CompareBuilds tests for.
    if (!end.kind.empty()) Found(end.kind, "main", 0, end.detail, _scene);
    if (end.kind.empty() && !end.refused) {
      _main = main.run.requests;
      // Made with the flag false, as are the texts of the variants; the texts in the report are
      // made with true, as OtherAnswers makes its own. The two forms must not meet in one
      // comparison.
      _construction = ConstructionTexts(main.run.construction, false);
      report["reach"] = Reach();
      report["answers"] = Answers(_main, true);
      report["construction"] = ConstructionTexts(main.run.construction, true);
      if (Judging("renamed")) JudgeRenamed();
      if (Judging("reordered")) JudgeReordered();
      if (Judging("unrelated")) JudgeUnrelated();
      if (Judging("alone")) JudgeAlone();
    }
    report["runs"] = _runs;
    report["findings"] = std::move(_findings);
    return report;
  }

 private:
  // An empty `only` lets the four variant relations through; a name lets through that one, and
  // "main" or "against" none of them.
  bool Judging(const char* relation) const {
    return _options.only.empty() || _options.only == relation;
  }

  // The scene goes to the child as text, so a variant passes through the same loading as a scene
  // that was given. The timeout holds for one run, not for the scene with all its variants.
  Isolated Run(const Json& scene) {
    ++_runs;
    const std::string text = JsonText(scene), name = "scene " + std::to_string(_index);
    return RunIsolated([&] { return RunText(text, name, _options.developmentStage); },
                       _options.timeoutSeconds, name);
  }

  // `request` counts from 1, with 0 for a finding about the whole run. `shows` is the variant when
  // the variant itself crashed, hung or leaked, and the scene as it was when two runs disagree.
  void Found(const std::string& kind, const std::string& relation, int request,
             const std::string& detail, const Json& shows) {
    _findings.push_back({{"kind", kind},
                         {"relation", relation},
                         {"request", request},
                         {"detail", detail},
                         {"shows", shows}});
  }

  // Pairs of operation and code name, such as ["Interface.Operation", "-"] for an answer without a
  // code. Repeats are kept, since Count adds one for each pair.
  Json Reach() const {
    Json reach = Json::array();
    for (const RequestResult& r : _main)
      reach.push_back({r.interface() + "." + r.operation(),
                       r.answer.code ? CodeName(*r.answer.code) : std::string("-")});
    return reach;
  }

  static Json Answers(const std::vector<RequestResult>& requests, bool anyLine) {
    Json answers = Json::array();
    for (const RequestResult& r : requests) answers.push_back(AnswerText(r, anyLine));
    return answers;
  }

  // The variant's run: a finding of its own when it crashed, hung, leaked
  // or was refused; else its answers.
  std::optional<ChildRun> RunVariant(const char* relation, const Json& variant) {
    const Isolated child = Run(variant);
    const RunEnd end = EndOf(child);
    if (!end.kind.empty()) {
      Found(end.kind, relation, 0, end.detail, variant);
      return std::nullopt;
    }
    if (end.refused) {
      Found(relation, relation, 0, "the scene is refused once changed so: " + end.detail, _scene);
      return std::nullopt;
    }
    return child.run;
  }

  // What the tooltip items' constructors reported, in any order of the items.
  void CompareConstructions(const char* relation, std::vector<std::string> texts) {
    std::vector<std::string> expected = _construction;
    std::sort(texts.begin(), texts.end());
    std::sort(expected.begin(), expected.end());
    if (texts == expected) return;
    Found(relation, relation, 0,
          "the tooltip items' constructors reported " + JsonText(Json(expected)) +
              " in the scene's own run, " + JsonText(Json(texts)) + " " + RelationWords(relation),
          _scene);
  }

  // The first request whose answer differs, each of `answers` mapped to
  // the main run's request `at[i]` (-1: none).
  void Compare(const char* relation, const std::vector<std::string>& answers,
               const std::vector<long>& at) {
    for (size_t i = 0; i < answers.size(); ++i) {
      if (at[i] < 0) continue;
      const std::string expected = AnswerText(_main[static_cast<size_t>(at[i])], false);
      if (answers[i] == expected) continue;
      // The number is that of the request in the scene as it was, not in the variant. With a
      // request inserted at index 1, the variant's answer 2 maps to index 1 and is reported as
      // request 2.
      Found(relation, relation, static_cast<int>(at[i]) + 1,
            "answered " + expected + " in the scene's own run, " + answers[i] + " " +
                RelationWords(relation),
            _scene);
      return;
    }
  }

  static std::string RelationWords(const std::string& relation) {
    if (relation == "renamed") return "with its ids renamed (under the old names)";
    if (relation == "reordered") return "with its objects in another order";
    if (relation == "unrelated") return "with an unrelated object added";
    // The words for "alone" serve as the fallback, so a new relation that uses Compare or
    // CompareConstructions needs a case of its own above.
    return "alone after the requests before it that change something";
  }

  // For variants that keep the requests in their places: answer i belongs to request i.
  std::vector<long> Identity(size_t count) const {
    std::vector<long> at(count);
    for (size_t i = 0; i < count; ++i) at[i] = static_cast<long>(i);
    return at;
  }

  // `back` is handed to Renamed with the variant and then read by NamedBack, so the variant must
  // be made before a text is mapped. Without the mapping, an answer that mentions an id would
  // differ by its name alone.
  void JudgeRenamed() {
    Random random(_seed ^ kRenameStream);
    std::map<std::string, std::string> back;
    const std::optional<ChildRun> run = RunVariant("renamed", Renamed(_scene, random, back));
    if (!run) return;
    std::vector<std::string> answers, construction;
    for (const RequestResult& r : run->requests)
      answers.push_back(NamedBack(AnswerText(r, false), back));
    for (const std::string& c : ConstructionTexts(run->construction, false))
      construction.push_back(NamedBack(c, back));
    CompareConstructions("renamed", construction);
    Compare("renamed", answers, Identity(answers.size()));
  }

  void JudgeReordered() {
    Random random(_seed ^ kOrderStream);
    const std::optional<ChildRun> run = RunVariant("reordered", Reordered(_scene, random));
    if (!run) return;
    std::vector<std::string> answers;
    for (const RequestResult& r : run->requests) answers.push_back(AnswerText(r, false));
    CompareConstructions("reordered", ConstructionTexts(run->construction, false));
    Compare("reordered", answers, Identity(answers.size()));
  }

  // `inserted` is the index, among the variant's requests, of the one that came with the added
  // object. Its answer has no counterpart in the main run.
  void JudgeUnrelated() {
    Random random(_seed ^ kUnrelatedStream);
    size_t inserted = 0;
    const std::optional<ChildRun> run =
        RunVariant("unrelated", WithUnrelated(_scene, random, inserted));
    if (!run) return;
    CompareConstructions("unrelated", ConstructionTexts(run->construction, false));
    std::vector<std::string> answers;
    std::vector<long> at;
    for (size_t i = 0; i < run->requests.size(); ++i) {
      answers.push_back(AnswerText(run->requests[i], false));
      // Requests after the inserted one moved up by one place. With inserted = 1 and four answers,
      // `at` becomes 0, -1, 1, 2.
      at.push_back(i == inserted ? -1 : static_cast<long>(i < inserted ? i : i - 1));
    }
    Compare("unrelated", answers, at);
  }

  // Makes one more child run for each request that changes nothing, so its cost grows with the
  // length of the scene. Requests that change something are not judged alone, but Alone is told of
  // them, because the answer to a later request may depend on them.
  void JudgeAlone() {
    std::vector<bool> changing;
    for (const RequestResult& r : _main) changing.push_back(Changes(r));
    for (size_t k = 0; k < _main.size(); ++k) {
      if (changing[k]) continue;
      const std::optional<ChildRun> run = RunVariant("alone", Alone(_scene, k, changing));
      // A variant that ended badly is already a finding. Stopping here and after the first
      // difference keeps a scene to one "alone" finding, instead of one per request for the same
      // cause.
      if (!run) return;
      if (run->requests.empty()) continue;
      const size_t before = _findings.size();
      // Request k is the last one in its variant, so its answer is the last; the check above keeps
      // back() off an empty list.
      Compare("alone", {AnswerText(run->requests.back(), false)}, {static_cast<long>(k)});
      if (_findings.size() > before) return;
    }
  }

  // A reference: the options must outlive the judge.
  const ExploreOptions& _options;
  uint64_t _index, _seed;
  Json _scene;
  std::vector<RequestResult> _main;
  std::vector<std::string> _construction;
  // Starts as an array, so that a scene without findings reports [] and not null.
  Json _findings = Json::array();
  size_t _runs = 0;
};

// The scenes of the run: generated from the seed, or the one given.
struct PlannedScene {
  uint64_t index, seed;
  Json scene;
};
// A function of the options and the index alone, so the parent can make again a scene that a
// worker judged. A given scene keeps options.seed unmixed: passing a finding's scene and seed back
// in draws the same variants from it.
PlannedScene SceneAt(const ExploreOptions& options, uint64_t index) {
  if (options.sceneText) return {index, options.seed, Json::parse(*options.sceneText)};
  const uint64_t seed = SceneSeed(options.seed, index);
  return {index, seed, GenerateScene(seed, options.size)};
}

// The other build's answers to a scene, for the comparison.
Json OtherAnswers(const ExploreOptions& options, const PlannedScene& planned) {
  const std::string text = JsonText(planned.scene), name = "scene " + std::to_string(planned.index);
  const Isolated child = RunIsolated([&] { return RunText(text, name, options.developmentStage); },
                                     options.timeoutSeconds, name);
  const RunEnd end = EndOf(child);
  Json report = {{"scene", planned.index}, {"side", "against"}};
  if (!end.kind.empty() || end.refused) {
    report["ended"] = end.kind.empty() ? "refused: " + end.detail : end.kind + ": " + end.detail;
    return report;
  }
  Json answers = Json::array();
  for (const RequestResult& r : child.run.requests) answers.push_back(AnswerText(r, true));
  report["answers"] = std::move(answers);
  report["construction"] = ConstructionTexts(child.run.construction, true);
  return report;
}

// A worker: the module loaded, then the scenes of its share, one message each.
void ExploreShare(const ExploreOptions& options, const std::string& module, bool against,
                  size_t share, size_t shares, Channel& channel) {
  // The parent loads no module, so that each worker loads its own build;
  // one that cannot be loaded is said once, by the parent.
  if (const std::optional<Failure> failure = Attempt([&] { LoadModule(module); })) {
    channel.Send(
        JsonText({{"trouble", {{"source", failure->Source()}, {"message", failure->Message()}}}}));
    return;
  }
  // The shares interleave: with 3 shares and 8 scenes, share 1 takes 1, 4 and 7. Together they
  // cover each index once, whatever the number of workers.
  for (uint64_t i = share; i < options.count; i += shares) {
    const PlannedScene planned = SceneAt(options, i);
    const Json report = against ? OtherAnswers(options, planned)
                                : SceneJudge(options, i, planned.seed, planned.scene).Judge();
    if (!channel.Send(JsonText(report))) break;
  }
  ReapChildren();
}

// Gathers the workers' reports in the order of the scenes.
class Gathering {
 public:
  Gathering(const ExploreOptions& options, ExploreResult& result)
      : _options(options), _result(result) {}

  // Reports come in whatever order the workers finish. Count must run before CompareBuilds,
  // because it stores the seed that Add puts into a finding.
  void Take(const Json& report) {
    if (report.contains("trouble"))
      throw Failure(kTrouble, report["trouble"]["source"], "", report["trouble"]["message"]);
    const uint64_t index = report["scene"];
    if (report.contains("side")) {
      _other[index] = report;
    } else {
      Count(report);
      _own[index] = report;
    }
    if (!_options.against.empty() && _own.count(index) && _other.count(index)) CompareBuilds(index);
  }

  // Each scene's findings, as numbered in order.
  void Finish() {
    for (auto& [index, findings] : _found)
      for (Finding& f : findings) _result.findings.push_back(std::move(f));
  }
  // Counts this build's reports alone. Explore holds it against options.count, so the other
  // build's reports must not add to it.
  size_t Done() const { return _done; }
  size_t Failures() const {
    size_t n = 0;
    for (const auto& [index, findings] : _found) n += findings.size();
    return n;
  }

 private:
  void Count(const Json& report) {
    ++_done;
    const uint64_t index = report["scene"];
    _result.scenes++;
    _result.requests += report["requests"].get<size_t>();
    _result.runs += report["runs"].get<size_t>();
    if (!report["refused"].is_null()) {
      // The first refusal to arrive, which need not be that of the lowest scene.
      if (_result.refused++ == 0) _result.firstRefusal = report["refused"];
    }
    if (report.contains("reach"))
      for (const Json& pair : report["reach"]) _result.reach[pair[0]][pair[1]]++;
    for (const Json& f : report["findings"])
      _found[index].push_back(
          {index, report["seed"], f["kind"], f["relation"], f["request"], f["detail"], f["shows"]});
    _seeds[index] = report["seed"];
  }

  // Called when both reports are in. If this build gave no answers, nothing is compared, whatever
  // the other did: a crash here is already a finding and a refusal is none. If the other build
  // alone ended badly, that is the finding.
  void CompareBuilds(uint64_t index) {
    const Json& own = _own[index];
    const Json& other = _other[index];
    if (!_options.only.empty() && _options.only != "against") return Forget(index);
    if (!own.contains("answers") && !other.contains("ended")) return Forget(index);
    const Json shows = SceneAt(_options, index).scene;
    if (other.contains("ended")) {
      if (own.contains("answers"))
        Add(index, 0, "the other build's run ended: " + other["ended"].get<std::string>(), shows);
      return Forget(index);
    }
    // Unlike CompareConstructions, this compares in order, as both builds ran the very same scene.
    if (own["construction"] != other["construction"])
      Add(index, 0,
          "the tooltip items' constructors reported " + JsonText(own["construction"]) + " here, " +
              JsonText(other["construction"]) + " in the other build",
          shows);
    const Json& a = own["answers"];
    const Json& b = other["answers"];
    // The first differing answer is reported and the rest left out, so a scene gives at most two
    // findings here: one for the constructors and one for the answers.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i] != b[i]) {
        Add(index, static_cast<int>(i) + 1,
            "answered " + a[i].get<std::string>() + " here, " + b[i].get<std::string>() +
                " in the other build",
            shows);
        break;
      }
    Forget(index);
  }

  void Add(uint64_t index, int request, const std::string& detail, const Json& shows) {
    _found[index].push_back({index, _seeds[index], "against", "against", request, detail, shows});
  }
  // Frees both reports once they are compared. `own` and `other` in CompareBuilds refer into these
  // maps, so this must be the last thing done there.
  void Forget(uint64_t index) {
    _own.erase(index);
    _other.erase(index);
  }

  const ExploreOptions& _options;
  ExploreResult& _result;
  std::map<uint64_t, Json> _own, _other;
  std::map<uint64_t, std::vector<Finding>> _found;
  std::map<uint64_t, uint64_t> _seeds;
  size_t _done = 0;
};

std::vector<Workers::Body> Bodies(const ExploreOptions& options) {
  const int wanted = options.jobs > 0 ? options.jobs : ProcessorCount();
  // At least one worker and no more than there are scenes: 3 scenes on 8 processors give 3. With
  // another build to compare, as many again are started for it.
  const size_t jobs = std::max<size_t>(
      1, std::min<size_t>(options.count, static_cast<size_t>(std::max(wanted, 1))));
  std::vector<Workers::Body> bodies;
  for (bool against : {false, true}) {
    if (against && options.against.empty()) continue;
    const std::string& module = against ? options.against : options.module;
    for (size_t j = 0; j < jobs; ++j)
      bodies.push_back([&options, &module, against, j, jobs](Channel& channel) {
        ExploreShare(options, module, against, j, jobs, channel);
      });
  }
  return bodies;
}

// The steady clock does not jump when the system time is set.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ExploreResult Explore(const ExploreOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  const InterruptScope interrupt;
  ExploreResult result;
  if (options.count == 0) return result;
  Gathering gathering(options, result);
  Workers workers(Bodies(options), options.sceneText ? options.sceneName : "explore");
  // Gathers until no message is left. A "trouble" report throws out of the loop.
  while (std::optional<Workers::Message> message = workers.Next()) {
    gathering.Take(Json::parse(message->text));
    if (options.progress)
      options.progress(
          {gathering.Done(), options.count, gathering.Failures(), SecondsSince(start)});
  }
  // An interrupted run returns the findings gathered so far; otherwise a worker that failed or a
  // scene that is missing is an error, so that a partial result cannot pass for a full one.
  result.interrupted = workers.Interrupted();
  if (result.interrupted)
    workers.Stop();
  else if (!workers.Finish() || gathering.Done() < options.count)
    throw Failure(kTrouble, "explore", "",
                  "a process of the exploration stopped before its scenes were done");
  gathering.Finish();
  ReapChildren();
  result.seconds = SecondsSince(start);
  return result;
}

}  // namespace kevhost
