// The platform's QORIDftReframeAreaDefinition of annotation views and
// extraction views.
#include "QORIDftReframeAreaDefinition.h"
#include "QORReframeAreaModel.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInReframeArea final
    : public QORStandInExtension<QORStandInReframeArea, QORIDftReframeAreaDefinition> {
 public:
  static constexpr const char* kClassName = "QORStandInReframeArea";

  HRESULT GetAreaDefinition(QORMathPoint2D& centre, double& width, double& height) override {
    if (QORStandInGate::Fails("QORIDftReframeAreaDefinition", "GetAreaDefinition")) return E_FAIL;
    const QORReframeAreaModel& m = Model().Data<QORReframeAreaModel>();
    // Only a negative result stops here and leaves the outputs untouched. A success code other
    // than S_OK, such as S_FALSE, still fills all three and is passed on below.
    if (m.result < 0) return m.result;
    centre = m.centre;
    width = m.width;
    height = m.height;
    return m.result;
  }
};

// Both view types get their area from their own model data, so two views can answer differently.
const QORStandInRegistration<QORStandInReframeArea> kRegisteredReframeArea{"QORTPSView",
                                                                           "QORTPSExtractionView"};

}  // namespace
