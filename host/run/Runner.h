// Carries out a bound scene: builds its world, makes its requests in order,
// and keeps for each what the module answered, reported, printed and caused.
#ifndef Runner_h
#define Runner_h

#include "Binding.h"
#include "Results.h"

#include <memory>

namespace kevhost {

// Told just before and just after each request's operation, around the
// module's call alone, so that what they count is the request's own.
class RequestHooks {
 public:
  virtual ~RequestHooks() = default;
  virtual void Before(int index) = 0;
  virtual void After(RequestResult& result) = 0;
};

// A scene's run one request at a time, so that a process can stop between
// two requests, or be forked there. The world is built from the bound
// scene, whose model data it takes over.
class SceneSteps {
 public:
  SceneSteps(BoundScene& bound, bool developmentStage);
  ~SceneSteps();
  SceneSteps(const SceneSteps&) = delete;
  SceneSteps& operator=(const SceneSteps&) = delete;

  const std::vector<Construction>& Constructions() const;
  // The requests carried out so far.
  size_t Done() const { return _done; }
  bool AllDone() const;
  // Carries out the next request.
  RequestResult Next(RequestHooks* hooks = nullptr);
  // Lets the world go, and answers the ledger's table of what was still
  // alive then: empty when everything was given back.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> _state;
  size_t _done = 0;
};

// Throws SceneError only when the platform cannot allocate an object of
// the world; nothing runs then. The world takes the scene's model data over.
RunResult RunScene(BoundScene& bound, bool developmentStage, RequestHooks* hooks = nullptr);

// Every number of the answers is finite, or a SceneError names the first
// request whose answer holds one that is not: the scene's numbers went
// beyond what the platform computes with, and no output could show them.
void CheckAnswersFinite(const Scene& scene, const RunResult& run);

}  // namespace kevhost

#endif
