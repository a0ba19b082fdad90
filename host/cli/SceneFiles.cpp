#include "SceneFiles.h"

#include "Command.h"
#include "InputFile.h"
#include "Scene.h"
#include "Text.h"

namespace kevhost::cli {
namespace {

std::string ReadText(const Context& context, const std::string& source) {
  if (source.empty()) return kDefaultScene;
  // An unreadable file is bad input, not a bad scene: said without a place.
  const Failure failure(kBadInput, SceneName(source), "", "cannot read the scene");
  const InputBound bound{context.maxSceneSize,
                         Failure(kBadInput, SceneName(source), "",
                                 "the scene is larger than " + Count(context.maxSceneSize, "byte") +
                                     " (--max-scene-size raises the limit)")};
  return source == "-" ? ReadStandardInput(failure, bound) : ReadInputFile(source, failure, bound);
}

}  // namespace

std::string SceneName(const std::string& source) {
  return source.empty() ? "default scene" : source == "-" ? "<stdin>" : source;
}

BoundScene LoadNamedScene(const Context& context, const std::string& source) {
  return Bind(LoadScene(ReadText(context, source), SceneName(source)));
}

SceneRun RunNamedScene(const Context& context, const std::string& source, bool developmentStage,
                       RequestHooks* hooks) {
  return RunLoadedScene(LoadNamedScene(context, source), developmentStage, hooks);
}

SceneRun RunLoadedScene(BoundScene bound, bool developmentStage, RequestHooks* hooks) {
  SceneRun r{std::move(bound), {}, kOk};
  r.run = RunScene(r.bound, developmentStage, hooks);
  if (!r.run.leftAlive.empty()) {
    Say(Failure(kTrouble, r.bound.scene.name, "",
                "the module left objects alive after the scene:\n" + r.run.leftAlive));
    r.status = kTrouble;
  }
  CheckAnswersFinite(r.bound.scene, r.run);
  return r;
}

}  // namespace kevhost::cli
