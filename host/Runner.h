// Carries out a scene: builds its world, makes its requests in order, and
// keeps for each what the module answered, reported, printed and caused.
#ifndef Runner_h
#define Runner_h

#include "Reports.h"
#include "Requests.h"
#include "SceneLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace kevhost {

struct RequestResult {
  int index = 0;  // from 1
  std::string object, interface, operation;
  std::string draftingView;  // id of the drafting view that shows the object, if any
  Answer answer;
  Reports reports;
  Json effects = Json::object();  // what the stand-in recorded, by kind
  Json trace;                     // the platform calls it made, when traced; else null
};

struct RunResult {
  std::vector<ConstructionReports> construction;  // before any request, in scene order
  std::vector<RequestResult> requests;
  // The ledger's table of what was still alive once the world was let go;
  // empty when everything was given back.
  std::string leftAlive;
};

// Told just before and just after each request's operation, around the
// module's call alone, so that what they count is the request's own.
class RequestHooks {
 public:
  virtual ~RequestHooks() = default;
  virtual void Before(int index) = 0;
  virtual void After(RequestResult& result) = 0;
};

// A scene's run one request at a time, so that a process can stop between
// two requests, or be forked there. Building the world throws SceneError
// when the scene's model data is bad; the scene's document is let go once
// the world is built.
class SceneRun {
 public:
  SceneRun(Scene& scene, bool developmentStage);
  ~SceneRun();
  SceneRun(const SceneRun&) = delete;
  SceneRun& operator=(const SceneRun&) = delete;

  const std::vector<ConstructionReports>& Construction() const;
  // The requests carried out so far.
  size_t Done() const { return _done; }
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

// Throws SceneError when the scene's model data is bad; nothing runs then.
// The scene's document is let go once the world is built.
RunResult RunScene(Scene& scene, bool developmentStage, RequestHooks* hooks = nullptr);

// Every number of the answers is finite, or a SceneError names the first
// request whose answer holds one that is not: the scene's numbers went
// beyond what the platform computes with, and no output could show them.
void CheckAnswersFinite(const Scene& scene, const RunResult& run);

// Builds the scene's world and lets it go again, running nothing.
void CheckScene(const Scene& scene);

}  // namespace kevhost

#endif
