// The platform's QORIDftReframeAreaDefinition of annotation views and
// extraction views.
#include "QORIDftReframeAreaDefinition.h"
#include "QORReframeAreaModel.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Reports the centre and size of a view's reframe area from its QORReframeAreaModel, along with
// the status stored there.
extern "C" const IID IID_QORIDftReframeAreaDefinition = {0x5E0C3002, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x33, 0x02}};
QORMetaClass* QORIDftReframeAreaDefinition::MetaObject() {
  static QORMetaClass* meta =
      QORStandInInterfaceMeta(&IID_QORIDftReframeAreaDefinition, "QORIDftReframeAreaDefinition");
  return meta;
}
QORIDftReframeAreaDefinition::~QORIDftReframeAreaDefinition() = default;

namespace {

class QORStandInReframeArea
    : public QORStandInExtension<QORStandInReframeArea, QORIDftReframeAreaDefinition> {
 public:
  static constexpr const char* kClassName = "QORStandInReframeArea";

  HRESULT GetAreaDefinition(QORMathPoint2D& centre, double& width, double& height) override {
    if (QORStandIn::FaultShouldFail("QORIDftReframeAreaDefinition::GetAreaDefinition")) return E_FAIL;
    const QORReframeAreaModel& m = Model().Data<QORReframeAreaModel>();
    // A negative stored status is a failure and is returned before the outputs are touched, so the
    // caller's values stay as they were.
    if (m.result < 0) return m.result;
    centre = m.centre;
    width = m.width;
    height = m.height;
    // Not always S_OK: a stored S_FALSE, which is 1, passes the test above and is returned with
    // the area filled in.
    return m.result;
  }
};

const bool kFiled = (QORStandInReframeArea::FileFor("QORTPSView"),
                     QORStandInReframeArea::FileFor("QORTPSExtractionView"), true);

}  // namespace
