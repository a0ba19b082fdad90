// What the module made the platform's services do: each service that acts on
// the session (opens a file, opens PLM objects, starts a command...) records
// one effect, so that tests and the host can show it. ResetWorld clears it.
// Tests and the host read it; the module never does.
#ifndef QORStandInEffects_h
#define QORStandInEffects_h

#include "QORPlatformTypes.h"

#include <string>
#include <vector>

namespace QORStandIn {

struct Effect {
  std::string operation;  // "Class::Operation" of the service
  std::string detail;     // what it was given, as the service describes it
};

// Every effect since the last reset, in order.
QOR_PLATFORM_API const std::vector<Effect>& Effects();
// The details of the effects of one operation, in order.
QOR_PLATFORM_API std::vector<std::string> EffectsOf(const std::string& operation);
// Services of the stand-in record with this.
QOR_PLATFORM_API void RecordEffect(std::string operation, std::string detail);
QOR_PLATFORM_API void ClearEffects();

}  // namespace QORStandIn

#endif
