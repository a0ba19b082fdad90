// What the module made the platform's services do, in order: every alias,
// property and 3D view context value written into an annotation object,
// every view name the view-properties adapter kept itself, and every action
// on the session (a file opened, PLM objects opened, a command started...).
// Tests and the host read it to see what an operation changed; the module
// never does. ResetWorld empties it. Nothing in the stand-in reads it back:
// it only grows, until it is emptied, which the world's digest relies on.
#ifndef QORStandInEffects_h
#define QORStandInEffects_h

#include "QORPlatformTypes.h"

#include <string>
#include <vector>

namespace QORStandIn {

struct Effect {
  std::string object;  // id of the component written to; empty for an action on the session
  std::string what;    // "alias", "property <name>"..., or the "Class::Operation" of a service
  std::string value;   // what was written or given, as text
};

// Every effect since the last reset, in order.
QOR_PLATFORM_API const std::vector<Effect>& Effects();
// The effects as "object: what = value" lines ("what = value" for the session).
QOR_PLATFORM_API std::vector<std::string> EffectLines();
// The values of the effects of one kind (`what`), in order.
QOR_PLATFORM_API std::vector<std::string> EffectsOf(const std::string& what);
// Services of the stand-in record an action on the session with this.
QOR_PLATFORM_API void RecordEffect(std::string operation, std::string detail);
QOR_PLATFORM_API void ClearEffects();

}  // namespace QORStandIn

#endif
