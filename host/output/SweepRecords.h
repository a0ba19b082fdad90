// A sweep as JSON Lines, one "fault" record per faulted run and a "summary"
// record, and read back: the summary carries what joining the parts of a
// sweep made in shards needs and checks (the shard, the whole plan with
// each request's calls and unfaulted answer, what the sweep is of), so that
// the parts joined give the records, table and page of the whole sweep.
#ifndef SweepRecords_h
#define SweepRecords_h

#include "Json.h"
#include "Sweep.h"

#include <string>

namespace kevhost {

// What tells one sweep from another; the parts of one share it. The module
// is not named: a file's name differs from system to system and version to
// version, and a module that does otherwise shows in the plan's calls and
// unfaulted answers, which the parts must share too.
struct SweepIdentity {
  std::string scene;   // as messages and records name it
  std::string digest;  // of the scene's text (TextDigest)
  int onlyRequest = 0;
  bool transient = true, persistent = true, developmentStage = false;
};

// The JSON Lines end with the "summary" record: the runs per outcome, the
// verdict, whether the sweep was interrupted, its shard and its plan.
std::string SweepJsonLines(const SweepResult& sweep, const SweepIdentity& of);

// The summary's "plan" read back into the sweep's requests (each with its
// calls and unfaulted answer, no runs counted yet) and the whole plan's run
// count, and into what the sweep is of (but its scene, the summary's own).
// Throws the JSON library's exception, or std::invalid_argument, for a
// plan that is not one.
void PlanFromJson(const Json& plan, SweepResult& sweep, SweepIdentity& of);
// A "fault" record read back; throws as PlanFromJson.
FaultedRun FaultFromJson(const Json& record);

}  // namespace kevhost

#endif
