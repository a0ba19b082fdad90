#include "SceneFiles.h"

#include "Command.h"
#include "InputFile.h"
#include "Scene.h"
#include "SceneText.h"
#include "Text.h"
#include "TextPlace.h"

#include <map>
#include <memory>

namespace kevhost::cli {
namespace {

// A scene read, by the name messages give it: where it was read from, and
// its text when that cannot be read again (standard input, a pipe, a
// device). A fault found once the scene's text was let go is placed in the
// text read again.
struct SceneRead {
  std::string source;
  std::shared_ptr<const std::string> kept;
};
std::map<std::string, SceneRead>& ScenesRead() {
  static auto* read = new std::map<std::string, SceneRead>;  // never destroyed, as KeepToExit
  return *read;
}

std::shared_ptr<const std::string> ReadText(const Context& context, const std::string& source) {
  SceneRead& read = ScenesRead()[SceneName(source)] = {source, nullptr};
  if (source.empty()) return std::make_shared<const std::string>(kDefaultScene);
  // An unreadable file is bad input, not a bad scene: said without a place.
  const Failure failure(kBadInput, SceneName(source), "", "cannot read the scene");
  const InputBound bound{context.maxSceneSize,
                         Failure(kBadInput, SceneName(source), "",
                                 "the scene is larger than " + Count(context.maxSceneSize, "byte") +
                                     " (--max-scene-size raises the limit)")};
  auto text = std::make_shared<const std::string>(
      source == "-" ? ReadStandardInput(failure, bound) : ReadInputFile(source, failure, bound));
  if (source == "-" || !ReadsAgain(source)) read.kept = text;
  return text;
}

// The text of a scene read before, as it is now.
std::shared_ptr<const std::string> TextAgain(const SceneRead& read) {
  if (read.kept) return read.kept;
  if (read.source.empty()) return std::make_shared<const std::string>(kDefaultScene);
  return std::make_shared<const std::string>(ReadInputFile(read.source, Failure(kBadInput, "")));
}

}  // namespace

std::string SceneName(const std::string& source) {
  return source.empty() ? "default scene" : source == "-" ? "<stdin>" : source;
}

Failure PlacedInScene(const Failure& failure) {
  const std::string& place = failure.Place();
  if (failure.IsUsage() || place.empty() || IsTextPlace(place) || !failure.Position().empty())
    return failure;
  const auto read = ScenesRead().find(failure.Source());
  if (read == ScenesRead().end()) return failure;
  std::string position;
  Attempt([&] { position = PlaceOfValue(*TextAgain(read->second), place); });
  return position.empty() ? failure : failure.At(position);
}

std::shared_ptr<const std::string> ReadNamedScene(const Context& context,
                                                  const std::string& source) {
  return ReadText(context, source);
}

BoundScene LoadNamedScene(const Context& context, const std::string& source,
                          std::shared_ptr<const std::string>* text) {
  std::shared_ptr<const std::string> read = ReadText(context, source);
  if (text) *text = read;
  return Bind(LoadScene(std::move(read), SceneName(source)));
}

SceneRun RunNamedScene(const Context& context, const std::string& source, bool developmentStage,
                       RequestHooks* hooks) {
  return RunLoadedScene(LoadNamedScene(context, source), developmentStage, hooks);
}

SceneRun RunLoadedScene(BoundScene bound, bool developmentStage, RequestHooks* hooks) {
  SceneRun r{std::move(bound), {}, kOk};
  // Runs on r.bound, as the parameter was moved from one line above.
  r.run = RunScene(r.bound, developmentStage, hooks);
  if (!r.run.leftAlive.empty()) {
    Say(Failure(kTrouble, r.bound.scene.name, "",
                "the module left objects alive after the scene:\n" + r.run.leftAlive));
    r.status = kTrouble;
  }
  // Checked after the leftover objects are reported, so that a throw here does not hide that
  // message.
  CheckAnswersFinite(r.bound.scene, r.run);
  return r;
}

}  // namespace kevhost::cli
