// The platform's QORIKEVView of annotation views: the related object.
#include "QORIKEVView.h"
#include "QORKEVViewModel.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInKEVView final : public QORStandInExtension<QORStandInKEVView, QORIKEVView> {
 public:
  static constexpr const char* kClassName = "QORStandInKEVView";

  HRESULT GetRelatedObject(QORBaseUnknown_var& related) override {
    if (QORStandInGate::Fails("QORIKEVView", "GetRelatedObject")) return E_FAIL;
    const QORKEVViewModel* data = Model().FindData<QORKEVViewModel>();
    // S_FALSE passes SUCCEEDED, yet the caller's handle keeps its old value here.
    if (!data || !data->related) return S_FALSE;
    related = data->related;
    return S_OK;
  }
};

const QORStandInRegistration<QORStandInKEVView> kRegisteredKEVView{"QORTPSView"};

}  // namespace
