// The platform's QORIDft3DViewContext of annotation views.
#include "QORIDft3DViewContext.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Gives annotation views one stored number, read and written through QORIDft3DViewContext; the
// value sits in the model object's QOR3DViewContextModel, and a completed write is also noted in
// the effects record.
extern "C" const IID IID_QORIDft3DViewContext = {0x5E0C7003, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x70, 0x03}};
QORMetaClass* QORIDft3DViewContext::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDft3DViewContext, "QORIDft3DViewContext");
  return meta;
}
QORIDft3DViewContext::~QORIDft3DViewContext() = default;

namespace {

class QORStandIn3DViewContext
    : public QORStandInExtension<QORStandIn3DViewContext, QORIDft3DViewContext> {
 public:
  static constexpr const char* kClassName = "QORStandIn3DViewContext";

  double GetContextDouble() override {
    // An injected failure reads as 0.0, the same as a stored zero, because the signature has no
    // room for a status.
    if (QORStandIn::FaultShouldFail("QORIDft3DViewContext::GetContextDouble")) return 0.0;
    return Model().Data<QOR3DViewContextModel>().value;
  }

  HRESULT SetContextDouble(double value) override {
    // The fault point stands before the store, so a failed call changes neither the value nor the
    // effects record.
    if (QORStandIn::FaultShouldFail("QORIDft3DViewContext::SetContextDouble")) return E_FAIL;
    Model().Data<QOR3DViewContextModel>().value = value;
    QORStandIn::RecordEffect(Model(), "context value", QORStandIn::DescribeDouble(value));
    return S_OK;
  }
};

const bool kFiled = (QORStandIn3DViewContext::FileFor("QORTPSView"), true);

}  // namespace
