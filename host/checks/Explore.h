// kevhost explore: random scenes, each judged without a reference answer.
// A scene's run must not crash, hang or leave anything alive; and it must
// answer as the scenes the format says are the same do: its ids renamed,
// its objects in another order, an unrelated object added, each request
// that changes nothing made alone, and, given another build, that build.
#ifndef Explore_h
#define Explore_h

#include "Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {

// The relations, each judged by its name; "main" is the scene's own run.
extern const char* const kRelations[];
extern const size_t kRelationCount;
bool IsRelation(const std::string& name);

struct ExploreProgress {
  size_t done = 0, total = 0, failures = 0;
  double seconds = 0;
};

struct ExploreOptions {
  uint64_t seed = 1;
  size_t count = 100;
  int size = 8;
  int jobs = 0;  // processes per build; 0: one per processor
  int timeoutSeconds = 60;
  bool developmentStage = false;
  std::string module;   // the module explored
  std::string against;  // another build to answer alike, or empty
  std::string only;     // one relation alone, or empty for all
  // One scene instead of generated ones: its text and name, and the seed
  // its variants are drawn from.
  std::optional<std::string> sceneText;
  std::string sceneName;
  std::function<void(const ExploreProgress&)> progress;
};

// Something that must hold and did not.
struct Finding {
  uint64_t scene = 0;    // its number in the run, from 0
  uint64_t seed = 0;     // the seed its variants were drawn from
  std::string kind;      // crash, hang, leak, or the relation that failed
  std::string relation;  // the run it was found in: main or a relation
  int request = 0;       // the request (from 1) whose answers differ; 0 for none
  std::string detail;    // what differs, or how the run ended
  Json shows;            // the scene that shows it
};

struct ExploreResult {
  size_t scenes = 0, requests = 0, runs = 0;
  size_t refused = 0;        // scenes whose run was refused (answers beyond what output holds)
  std::string firstRefusal;  // the message of the first
  // Per operation ("Interface.Operation"), the answers of the scenes' own
  // runs by code name ("-" for a value answer).
  std::map<std::string, std::map<std::string, size_t>> reach;
  std::vector<Finding> findings;  // in the order of the scenes
  bool interrupted = false;
  double seconds = 0;
};

// Throws Failure (trouble) when a process cannot be started or stopped
// before its scenes were done.
ExploreResult Explore(const ExploreOptions& options);

}  // namespace kevhost

#endif
