// Scenes as the command line names them: a path, "-" for standard input, or
// nothing for the default scene.
#ifndef SceneFiles_h
#define SceneFiles_h

#include "Binding.h"
#include "Command.h"
#include "Failure.h"
#include "Results.h"
#include "Runner.h"

#include <memory>
#include <string>
#include <vector>

namespace kevhost::cli {

// The name a scene goes by in messages and output.
std::string SceneName(const std::string& source);

// The scene, read, loaded and bound; a Failure (bad input) without place
// when its text cannot be read, a SceneError with the place of its first
// fault when it is bad. `text`, when given, keeps the scene's text.
BoundScene LoadNamedScene(const Context& context, const std::string& source,
                          std::shared_ptr<const std::string>* text = nullptr);

// The text of the scene, as LoadNamedScene reads it; a Failure (bad input)
// without place when it cannot be read.
std::shared_ptr<const std::string> ReadNamedScene(const Context& context,
                                                  const std::string& source);

// The failure, placed also at the line and column of its value in the
// text of the scene it names (Failure::Position) when it names one read by
// LoadNamedScene at a JSON path; else as it is. The text is read again and
// walked: only a fault said pays for it.
Failure PlacedInScene(const Failure& failure);

// A scene run from the command line: the scene, what its requests got back,
// and trouble when the module left objects alive (said on standard error).
struct SceneRun {
  BoundScene bound;
  RunResult run;
  ExitStatus status;
};
// Throws SceneError for a bad scene, and for answers no output can hold
// (a number that is not finite).
SceneRun RunNamedScene(const Context& context, const std::string& source, bool developmentStage,
                       RequestHooks* hooks = nullptr);
// The same for a scene loaded already.
SceneRun RunLoadedScene(BoundScene bound, bool developmentStage, RequestHooks* hooks = nullptr);

// What a command holds of the last scene it reads, left to the end of the
// process: the system takes a process's memory back at once, where freeing
// a large scene and its results block by block takes a tenth of its run.
// Kept reachable, so that no leak checker counts it; never destroyed.
template <class T>
void KeepToExit(T&& value) {
  static auto* kept = new std::vector<std::shared_ptr<void>>;
  kept->push_back(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
}

}  // namespace kevhost::cli

#endif
