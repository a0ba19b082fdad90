// The platform's QORIDbsViewTextAccess of annotation views and extraction views.
#include "QORIDbsViewTextAccess.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Tells whether an annotation or extraction view has a view text, by returning the answer stored
// in its QORViewTextModel.
extern "C" const IID IID_QORIDbsViewTextAccess = {0x5E0C1001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x11, 0x01}};
QORMetaClass* QORIDbsViewTextAccess::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDbsViewTextAccess, "QORIDbsViewTextAccess");
  return meta;
}
QORIDbsViewTextAccess::~QORIDbsViewTextAccess() = default;

namespace {

class QORStandInViewTextAccess
    : public QORStandInExtension<QORStandInViewTextAccess, QORIDbsViewTextAccess> {
 public:
  static constexpr const char* kClassName = "QORStandInViewTextAccess";

  HRESULT HasViewText() override {
    if (QORStandIn::FaultShouldFail("QORIDbsViewTextAccess::HasViewText")) return E_FAIL;
    // The stored value is itself the returned status, so there is no separate output. Callers have
    // to compare the exact code, because SUCCEEDED is true for both S_OK and S_FALSE.
    return Model().Data<QORViewTextModel>().hasViewText;
  }
};

const bool kFiled = (QORStandInViewTextAccess::FileFor("QORTPSView"),
                     QORStandInViewTextAccess::FileFor("QORTPSExtractionView"), true);

}  // namespace
