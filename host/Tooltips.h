// The tooltip items a scene shows, constructed by the platform's markup code
// (with the item class's exported constructor).
#ifndef Tooltips_h
#define Tooltips_h

#include "QORBaseUnknown.h"
#include "SceneLoader.h"

#include <string>

namespace kevhost {

// A new item (its one reference is the caller's) linked to `link`'s
// interface of the kind's link type (null when it has none), or null with
// `error` set.
QORBaseUnknown* MakeTooltipItem(const TooltipSpec& spec, QORBaseUnknown* link, std::string& error);

}  // namespace kevhost

#endif
