// The drafting application's tolerances: below them two values count as equal.
#ifndef QORDibTolerances_h
#define QORDibTolerances_h

#include "QORPlatformTypes.h"

enum DibToleranceType {
  DibLengthTolerance = 0,  // millimetres
  DibAngleTolerance = 1,   // radians
  DibAreaTolerance = 2,    // square millimetres
  DibScaleTolerance = 3,   // scales and ratios, without unit
};

class QOR_PLATFORM_API QORDibTolerances {
 public:
  QORDibTolerances();
  // The tolerance of a kind; 0 for a kind the table does not know.
  double GetTolerance(DibToleranceType type) const;
};

#endif
