// A picture of the sheet: each drafting view's frame, and the box each
// annotation object's ComputeViewBox request gave in its drafting view,
// labelled with the object's id and its answer.
#ifndef SvgRenderer_h
#define SvgRenderer_h

#include "Runner.h"

#include <string>

namespace kevhost {

// Each ComputeViewBox request's box and label are one group, <g class="box"
// data-request="N">, so that a page can link it with the request's row.
std::string RenderSvg(const Scene& scene, const RunResult& run);

// Text as XML character data or attribute value.
std::string XmlText(const std::string& text);
// The colour of a request's answer: green S_OK, orange S_FALSE, red a failure, grey a value.
const char* ColourOf(const RequestResult& r);

}  // namespace kevhost

#endif
