#include "QORDibTolerances.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"

namespace {

// Indexed by DibToleranceType. The scale tolerance is a power of two, so a
// value that differs from another by exactly the tolerance can be formed
// without rounding.
constexpr double kTolerances[] = {1.0e-3, 1.0e-6, 1.0e-6, 1.0 / 1048576.0};

}  // namespace

QORDibTolerances::QORDibTolerances() = default;

double QORDibTolerances::GetTolerance(DibToleranceType type) const {
  if (QORStandInGate::Fails("QORDibTolerances::GetTolerance")) return 0.0;
  const int kind = static_cast<int>(type);
  return kind >= 0 && kind < static_cast<int>(sizeof kTolerances / sizeof kTolerances[0])
             ? kTolerances[kind]
             : 0.0;
}
