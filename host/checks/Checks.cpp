#include "Checks.h"

#include "Failure.h"
#include "QORStandInChecks.h"

namespace kevhost {

void RequireChecks(const std::string& what) {
  if (!QORStandIn::ChecksBuilt())
    throw Failure(kTrouble, what +
                                " needs the stand-in's checks, and this build has none "
                                "(QOR_STANDIN_CHECKS is off)");
}

}  // namespace kevhost
