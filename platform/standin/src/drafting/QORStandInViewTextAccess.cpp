// The platform's QORIDbsViewTextAccess of annotation views and extraction views.
#include "QORIDbsViewTextAccess.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORViewTextModel.h"

namespace {

// Tells whether a view has text by reading the QORViewTextModel data of the extended object on
// each call, so it keeps no state of its own.
class QORStandInViewTextAccess final
    : public QORStandInExtension<QORStandInViewTextAccess, QORIDbsViewTextAccess> {
 public:
  static constexpr const char* kClassName = "QORStandInViewTextAccess";

  HRESULT HasViewText() override {
    // A call the gate fails answers E_FAIL without reading the model.
    if (QORStandInGate::Fails("QORIDbsViewTextAccess", "HasViewText")) return E_FAIL;
    return Model().Data<QORViewTextModel>().hasViewText;
  }
};

const QORStandInRegistration<QORStandInViewTextAccess> kRegisteredViewTextAccess{
    "QORTPSView", "QORTPSExtractionView"};

}  // namespace
