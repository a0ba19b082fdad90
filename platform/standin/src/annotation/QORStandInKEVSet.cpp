// The platform's QORIKEVSet of annotation sets: whether the set may be upgraded.
#include "QORIKEVSet.h"
#include "QORKEVSetModel.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"

namespace {

class QORStandInKEVSet final : public QORStandInExtension<QORStandInKEVSet, QORIKEVSet> {
 public:
  static constexpr const char* kClassName = "QORStandInKEVSet";

  HRESULT IsUpgradable(unsigned char& upgradable) override {
    if (QORStandInGate::Fails("QORIKEVSet", "IsUpgradable")) return E_FAIL;
    const QORKEVSetModel* data = Model().FindData<QORKEVSetModel>();
    upgradable = data && data->upgradable;
    return S_OK;
  }
};

const QORStandInRegistration<QORStandInKEVSet> kRegisteredKEVSet{"QORTPSSet"};

}  // namespace
