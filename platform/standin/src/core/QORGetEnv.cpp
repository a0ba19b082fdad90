/*
 * Reads an environment variable; a null name or failing gate gives null.
 */
#include "QORGetEnv.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"

#include <cstdlib>

const char* QORGetEnv(const char* name) {
  if (QORStandInGate::Fails("QORGetEnv")) return nullptr;
  return name ? std::getenv(name) : nullptr;
}
