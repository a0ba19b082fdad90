// What the platform's services wrote into annotation objects: every alias,
// property and 3D view context value stored, and every view name that the
// view-properties adapter kept itself, in the order written. Tests and the
// host read it to see what an operation changed; the module never does.
// ResetWorld empties it.
#ifndef QORStandInEffects_h
#define QORStandInEffects_h

#include "QORPlatformTypes.h"

#include <string>
#include <vector>

namespace QORStandIn {

struct Effect {
  std::string object;  // id of the component written to
  std::string what;    // "alias", "context value", "adapter view name" or "property <name>"
  std::string value;   // the value written, as text: a name, a number, "short 1"...
};

QOR_PLATFORM_API const std::vector<Effect>& Effects();
// The effects as "object: what = value" lines, for compact expectations and listings.
QOR_PLATFORM_API std::vector<std::string> EffectLines();

}  // namespace QORStandIn

#endif
