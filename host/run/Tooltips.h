// The tooltip items a scene shows, of the kinds the markup code constructs
// (with the item class's exported constructor), one row per kind.
#ifndef Tooltips_h
#define Tooltips_h

#include "QORBaseUnknown.h"
#include "Scene.h"

#include <string>

namespace kevhost {

struct TooltipKind {
  const char* name;     // as a scene names it
  const char* factory;  // the markup code's
};

// The kind of this name, or null when there is none.
const TooltipKind* FindTooltipKind(const std::string& name);
// The kinds' names for a message: "document, component or requirement".
std::string TooltipKindNames();

// A new item of the kind (its one reference is the caller's), linked to
// `link`'s interface of the kind's link type (null when it has none).
// Throws a SceneError of `scene` at the item when it cannot be made.
QORBaseUnknown* MakeTooltipItem(const TooltipSpec& spec, const TooltipKind& kind,
                                QORBaseUnknown* link, const std::string& scene);

}  // namespace kevhost

#endif
