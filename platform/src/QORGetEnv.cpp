/*
 * Looks up an environment variable, answering null for an injected fault, a null name or an unset
 * variable.
 */
#include "QORGetEnv.h"

#include "QORStandIn.h"

#include <cstdlib>

const char* QORGetEnv(const char* name) {
  if (QORStandIn::FaultShouldFail("QORGetEnv")) return nullptr;
  return name ? std::getenv(name) : nullptr;
}
