// The platform's QORIKEVView of annotation views: the related object.
#include "QORIKEVView.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Hands out the object that an annotation view is related to, as stored in the view's
// QORKEVViewModel.
extern "C" const IID IID_QORIKEVView = {0x5E0C4002, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x40, 0x02}};
QORMetaClass* QORIKEVView::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIKEVView, "QORIKEVView");
  return meta;
}
QORIKEVView::~QORIKEVView() = default;

namespace {

class QORStandInKEVView : public QORStandInExtension<QORStandInKEVView, QORIKEVView> {
 public:
  static constexpr const char* kClassName = "QORStandInKEVView";

  HRESULT GetRelatedObject(QORBaseUnknown_var& related) override {
    if (QORStandIn::FaultShouldFail("QORIKEVView::GetRelatedObject")) return E_FAIL;
    const QORKEVViewModel* data = Model().FindData<QORKEVViewModel>();
    // Having no relation is S_FALSE, not an error, and leaves the caller's pointer untouched.
    // SUCCEEDED accepts S_FALSE too, so callers must compare with S_OK before relying on the
    // output.
    if (!data || !data->related) return S_FALSE;
    related = data->related;
    return S_OK;
  }
};

const bool kFiled = (QORStandInKEVView::FileFor("QORTPSView"), true);

}  // namespace
