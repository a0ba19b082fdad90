// The platform's QORITPSExtractionView of extraction views: the views under
// it and its extraction points.
#include "QORITPSExtractionView.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInObjectList.h"
#include "QORTPSExtractionViewModel.h"

namespace {

class QORStandInTPSExtractionView final
    : public QORStandInExtension<QORStandInTPSExtractionView, QORITPSExtractionView> {
 public:
  static constexpr const char* kClassName = "QORStandInTPSExtractionView";

  HRESULT GetViewList(QORITPSObjectList*& list) override {
    // Cleared before any check, so the caller reads null after either failure below.
    list = nullptr;
    if (QORStandInGate::Fails("QORITPSExtractionView", "GetViewList")) return E_FAIL;
    const QORTPSExtractionViewModel& m = Data();
    if (!m.hasViewList) return E_FAIL;
    list = QORStandInNewObject<QORStandInObjectList>(&Model(), m.views, m.viewCountResult);
    return S_OK;
  }

  HRESULT GetExtractionPoints(unsigned char& flag, QORRawCollPV& points,
                              QORMathPlane& plane) override {
    // A failure here returns before flag, points or plane is touched; GetViewList, by contrast,
    // clears its output first.
    if (QORStandInGate::Fails("QORITPSExtractionView", "GetExtractionPoints")) return E_FAIL;
    flag = 0;
    plane = QORMathPlane();
    // Points go after whatever the caller's list already holds. A null point in the model is
    // appended as null, so that later ones keep their positions: {p0, null, p2} adds three
    // entries.
    for (const auto& point : Data().points)
      points.Append(point ? QORStandInNewGeometry<QORMathPoint>("QORMathPoint", *point) : nullptr);
    return S_OK;
  }

 private:
  // Looked up on each call; the extension holds no model data itself.
  const QORTPSExtractionViewModel& Data() const {
    return Model().Data<QORTPSExtractionViewModel>();
  }
};

const QORStandInRegistration<QORStandInTPSExtractionView> kRegisteredTPSExtractionView{
    "QORTPSExtractionView"};

}  // namespace
