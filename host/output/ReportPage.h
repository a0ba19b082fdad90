// A report of a scene's run as one self-contained HTML page: the sheet's
// picture inline, the table of requests with their answers, reports and
// effects, and optionally the sweep's summary. Selecting a box in the
// picture marks its request's row and scrolls it into view, and the other
// way round; filters by object, operation and result show the rows that
// hold what they hold; the page's address may name a box or a row to click
// on load (#box-N, #row-N).
#ifndef ReportPage_h
#define ReportPage_h

#include "Results.h"
#include "Scene.h"
#include "Sweep.h"

#include <string>

namespace kevhost {

// `sweep` may be null: no sweep summary then.
std::string ReportPageHtml(const Scene& scene, const RunResult& run, const SweepResult* sweep,
                           const std::string& sceneName);

}  // namespace kevhost

#endif
