// The platform's QORIDft3DViewContext of annotation views.
#include "QOR3DViewContextModel.h"
#include "QORIDft3DViewContext.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORStandInState.h"

// Only the value enters the state; setResult does not.
void QOR3DViewContextModel::Describe(QORStandInStateWriter& state) const { state.Add(value); }

namespace {

class QORStandIn3DViewContext final
    : public QORStandInExtension<QORStandIn3DViewContext, QORIDft3DViewContext> {
 public:
  static constexpr const char* kClassName = "QORStandIn3DViewContext";

  double GetContextDouble() override {
    if (QORStandInGate::Fails("QORIDft3DViewContext", "GetContextDouble")) return 0.0;
    return Model().Data<QOR3DViewContextModel>().value;
  }

  HRESULT SetContextDouble(double value) override {
    if (QORStandInGate::Fails("QORIDft3DViewContext", "SetContextDouble")) return E_FAIL;
    QOR3DViewContextModel& data = Model().Data<QOR3DViewContextModel>();
    // A preset result other than S_OK, even a success code such as S_FALSE, ends the call before
    // the value is stored or an effect recorded.
    if (data.setResult != S_OK) return data.setResult;
    data.value = value;
    // Comes after the store, so the record lists only values that were really taken.
    QORStandIn::RecordEffect(Model(), "context value", QORStandIn::DescribeDouble(value));
    return S_OK;
  }
};

// Nothing else here refers to the class: constructing this object at start-up is what registers it
// for the named type.
const QORStandInRegistration<QORStandIn3DViewContext> kRegistered3DViewContext{"QORTPSView"};

}  // namespace
