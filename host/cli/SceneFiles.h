// Scenes as the command line names them: a path, "-" for standard input, or
// nothing for the default scene.
#ifndef SceneFiles_h
#define SceneFiles_h

#include "Runner.h"
#include "SceneError.h"
#include "SceneLoader.h"

#include <functional>
#include <string>

namespace kevhost::cli {

// The name a scene goes by in messages and output.
std::string SceneName(const std::string& source);

// The scene, loaded; a SceneError without place when its text cannot be
// read, with the place of its first fault when it is bad.
Scene LoadNamedScene(const std::string& source);

// A scene run from the command line: the scene, what its requests got back,
// and kTrouble when the module left objects alive (said on standard error).
struct SceneRun {
  Scene scene;
  RunResult run;
  int status;
};
// Throws SceneError for a bad scene, and for answers no output can hold
// (a number that is not finite).
SceneRun RunNamedScene(const std::string& source, bool developmentStage,
                       RequestHooks* hooks = nullptr);
// The same for a scene loaded already.
SceneRun RunLoadedScene(const std::string& source, Scene scene, bool developmentStage,
                        RequestHooks* hooks = nullptr);

// Runs `work` on the scene named `source` and answers its status; says what
// went wrong otherwise: a bad scene (kBadInput), or a run that could not be
// carried out, such as a sweep's unfaulted run dying (kTrouble).
int Guarded(const std::string& source, const std::function<int()>& work);

}  // namespace kevhost::cli

#endif
