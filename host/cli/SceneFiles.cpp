#include "SceneFiles.h"

#include "Command.h"
#include "InputFile.h"
#include "Scene.h"

namespace kevhost::cli {
namespace {

std::string ReadText(const std::string& source) {
  if (source.empty()) return kDefaultScene;
  // An unreadable file is bad input, not a bad scene: said without a place.
  const Failure failure(kBadInput, SceneName(source), "", "cannot read the scene");
  return source == "-" ? ReadStandardInput(failure) : ReadInputFile(source, failure);
}

}  // namespace

std::string SceneName(const std::string& source) {
  return source.empty() ? "default scene" : source == "-" ? "<stdin>" : source;
}

BoundScene LoadNamedScene(const std::string& source) {
  return Bind(LoadScene(ReadText(source), SceneName(source)));
}

SceneRun RunNamedScene(const std::string& source, bool developmentStage, RequestHooks* hooks) {
  return RunLoadedScene(LoadNamedScene(source), developmentStage, hooks);
}

SceneRun RunLoadedScene(BoundScene bound, bool developmentStage, RequestHooks* hooks) {
  SceneRun r{std::move(bound), {}, kOk};
  r.run = RunScene(r.bound, developmentStage, hooks);
  if (!r.run.leftAlive.empty()) {
    Say(r.bound.scene.name + ": the module left objects alive after the scene:\n" +
        r.run.leftAlive);
    r.status = kTrouble;
  }
  CheckAnswersFinite(r.bound.scene, r.run);
  return r;
}

}  // namespace kevhost::cli
