/*
 * Keeps one process-wide list of recorded effects, in the order they were recorded, until a reset
 * or ClearEffects empties it.
 */
#include "QORStandInEffects.h"

#include "QORStandIn.h"

namespace {

std::vector<QORStandIn::Effect>& TheEffects() {
  static std::vector<QORStandIn::Effect>* effects = [] {
    // Hooked up once, on first use. OnReset must not run the hook at once, because ClearEffects
    // would re-enter this unfinished initializer.
    QORStandIn::OnReset(&QORStandIn::ClearEffects);
    return new std::vector<QORStandIn::Effect>;
  }();
  return *effects;
}

}  // namespace

namespace QORStandIn {

const std::vector<Effect>& Effects() { return TheEffects(); }

std::vector<std::string> EffectsOf(const std::string& operation) {
  std::vector<std::string> details;
  for (const Effect& e : TheEffects())
    if (e.operation == operation) details.push_back(e.detail);
  return details;
}

void RecordEffect(std::string operation, std::string detail) {
  TheEffects().push_back({std::move(operation), std::move(detail)});
}

void ClearEffects() { TheEffects().clear(); }

}  // namespace QORStandIn
