// The platform's QORIViewNameOwner: annotation views and extraction views own
// a view name unless a scene withholds it.
#include "QORIViewNameOwner.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInViewNameOwner final
    : public QORStandInExtension<QORStandInViewNameOwner, QORIViewNameOwner> {
 public:
  static constexpr const char* kClassName = "QORStandInViewNameOwner";
};

const QORStandInRegistration<QORStandInViewNameOwner> kRegisteredViewNameOwner{
    "QORTPSView", "QORTPSExtractionView"};

}  // namespace
