// A picture of the sheet: each drafting view's frame, and the box each
// annotation object's ComputeViewBox request gave in its drafting view,
// labelled with the object's id and its answer.
#ifndef SvgRenderer_h
#define SvgRenderer_h

#include "Runner.h"

#include <string>

namespace kevhost {

std::string RenderSvg(const Scene& scene, const RunResult& run);

}  // namespace kevhost

#endif
