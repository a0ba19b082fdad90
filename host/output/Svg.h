// A picture of the sheet: its size and coordinates along its edges, each
// drafting view's frame, and the box each annotation object's
// ComputeViewBox request gave in its drafting view, labelled with the
// request's number, the object's id and its answer where a label has room,
// and the legend.
#ifndef Svg_h
#define Svg_h

#include "Results.h"
#include "Scene.h"

#include <string>

namespace kevhost {

// Each ComputeViewBox request's box and label are one group, <g class="box"
// data-request="N">, so that a page can link it with the request's row.
std::string RenderSvg(const Scene& scene, const RunResult& run);

}  // namespace kevhost

#endif
