// The platform's QORIDftCheckableObject of annotation views and extraction views.
#include "QORCheckableModel.h"
#include "QORIDftCheckableObject.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInCheckableObject final
    : public QORStandInExtension<QORStandInCheckableObject, QORIDftCheckableObject> {
 public:
  static constexpr const char* kClassName = "QORStandInCheckableObject";

  unsigned char IsChecked() override {
    if (QORStandInGate::Fails("QORIDftCheckableObject", "IsChecked")) return 0;
    // An object without this data counts as unchecked. The gate's failure also answers 0, so the
    // caller can't tell the three cases apart.
    const QORCheckableModel* data = Model().FindData<QORCheckableModel>();
    return data && data->checked;
  }
};

// Both kinds of view share this class, which holds no state: the flag is read from the model on
// each call.
const QORStandInRegistration<QORStandInCheckableObject> kRegisteredCheckableObject{
    "QORTPSView", "QORTPSExtractionView"};

}  // namespace
