#include "SceneFiles.h"

#include "Command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace kevhost::cli {
namespace {

std::string ReadText(const std::string& source) {
  if (source.empty()) return kDefaultScene;
  if (source == "-" && StandardInputClosed())
    throw SceneError("", "cannot read the scene: standard input is closed");
  std::ifstream file;
  if (source != "-") {
    file.open(source, std::ios::binary);
    if (!file) throw SceneError("", std::string("cannot read the scene: ") + std::strerror(errno));
  }
  std::string text;
  if (!ReadAll(source == "-" ? std::cin : file, text))
    throw SceneError("", std::string("cannot read the scene: ") + std::strerror(errno));
  return text;
}

}  // namespace

std::string SceneName(const std::string& source) {
  return source.empty() ? "default scene" : source == "-" ? "<stdin>" : source;
}

Scene LoadNamedScene(const std::string& source) { return LoadScene(ReadText(source)); }

SceneRun RunNamedScene(const std::string& source, bool developmentStage, RequestHooks* hooks) {
  return RunLoadedScene(source, LoadNamedScene(source), developmentStage, hooks);
}

SceneRun RunLoadedScene(const std::string& source, Scene scene, bool developmentStage,
                        RequestHooks* hooks) {
  SceneRun r{std::move(scene), {}, kOk};
  r.run = RunScene(r.scene, developmentStage, hooks);
  r.status = kOk;
  if (!r.run.leftAlive.empty()) {
    SayAbout(Printable(SceneName(source)),
             "the module left objects alive after the scene:\n" + r.run.leftAlive);
    r.status = kTrouble;
  }
  CheckAnswersFinite(r.scene, r.run);
  return r;
}

int Guarded(const std::string& source, const std::function<int()>& work) {
  try {
    return work();
  } catch (const SceneError& fault) {
    SayFault(source, fault);
    return kBadInput;
  } catch (const std::runtime_error& e) {
    SayAbout(Printable(SceneName(source)), e.what());
    return kTrouble;
  }
}

}  // namespace kevhost::cli
