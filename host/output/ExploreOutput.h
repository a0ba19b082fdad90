// What kevhost explore writes: for each finding the command that shows it
// and the condition under which kevhost reduce keeps its scene, a JSON
// Lines record each and a summary; and the table of the operations and
// answers the scenes reached.
#ifndef ExploreOutput_h
#define ExploreOutput_h

#include "Explore.h"

#include <string>

namespace kevhost {

// How the exploration was asked for, as its records and commands repeat it.
struct ExploreRun {
  std::string module;     // as given on the command line, or empty for the default
  std::string against;    // the other build, or empty
  std::string directory;  // where the findings are written
  bool developmentStage = false;
  uint64_t seed = 1;
  int size = 8;
  size_t count = 0;
};

// The finding's scene file, "DIR/f-N.json" (N from 1).
std::string FindingFile(const ExploreRun& run, size_t number);
// The one command that shows the finding on its scene file.
std::string ShowingCommand(const ExploreRun& run, const Finding& finding, size_t number);
// The condition `kevhost reduce FILE --until CONDITION` keeps the scene by,
// `program` the word that starts kevhost where the condition is a command:
// the trouble itself (crash, leak), the other build's answers (differs,
// with --against), or a relation's judging command, interesting as it finds
// the relation broken again (status 1). Empty for a hang, which no
// condition keeps in good time: each try would wait out the run's time.
std::string ReduceConditionText(const ExploreRun& run, const Finding& finding,
                                const std::string& program = "kevhost");
// `kevhost reduce` keeping the finding's scene file by its condition; empty
// where there is none.
std::string ReducingCommand(const ExploreRun& run, const Finding& finding, size_t number);

// One record per finding, then the summary record.
std::string ExploreJsonLines(const ExploreRun& run, const ExploreResult& result);
// The summary for a reader: what was run, each finding with its command,
// and the operations and answer codes reached.
std::string ExploreSummary(const ExploreRun& run, const ExploreResult& result);

}  // namespace kevhost

#endif
