// The platform's QORITPSView of annotation views: extent, plane and content.
#include "QORIDbsViewTextAccess.h"
#include "QORITPSView.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInObjectList.h"
#include "QORTPSViewModel.h"
#include "QORViewTextModel.h"

#include <algorithm>

namespace {

class QORStandInTPSView final : public QORStandInExtension<QORStandInTPSView, QORITPSView> {
 public:
  static constexpr const char* kClassName = "QORStandInTPSView";

  HRESULT GetContentList(QORITPSObjectList*& list) override {
    list = nullptr;
    if (QORStandInGate::Fails("QORITPSView", "GetContentList")) return E_FAIL;
    const QORTPSViewModel& m = Data();
    // A negative stored result is handed back unchanged with the list still null. Any other value
    // lets the call go on, and the answer is then S_OK.
    if (m.contentListResult < 0) return m.contentListResult;
    // Having no content list counts as success, so a caller must test the pointer as well as the
    // result.
    if (!m.hasContentList) return S_OK;
    list = QORStandInNewObject<QORStandInObjectList>(&Model(), m.content, m.contentCountResult);
    return S_OK;
  }

  HRESULT GetPlane(QORMathPlane*& plane) override {
    plane = nullptr;
    if (QORStandInGate::Fails("QORITPSView", "GetPlane")) return E_FAIL;
    const QORTPSViewModel& m = Data();
    if (m.planeResult < 0) return m.planeResult;
    if (!m.hasPlane) return S_OK;
    plane = QORStandInNewGeometry<QORMathPlane>("QORMathPlane", m.plane);
    return plane ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT GetBoxCorners(QORMathPoint2D& low, QORMathPoint2D& high) override {
    if (QORStandInGate::Fails("QORITPSView", "GetBoxCorners")) return E_FAIL;
    // A view of no other data has no view text: its extent is its data's.
    const QORModelObject& model = Model();
    const QORTPSViewModel* m = model.DataAtHand<QORTPSViewModel>();
    if (!m || !model.HoldsOneKind()) return CornersWithViewText(low, high);
    low = m->low;
    high = m->high;
    return m->cornersResult;
  }

 private:
  // Apart from GetBoxCorners, which a box of many views calls for each: the
  // search for the view text needs a frame that a plain view would pay for.
  [[gnu::noinline]] HRESULT CornersWithViewText(QORMathPoint2D& low, QORMathPoint2D& high) {
    const QORTPSViewModel& m = Data();
    low = m.low;
    high = m.high;
    const QORViewTextModel* text = Model().FindData<QORViewTextModel>();
    if (text && text->hasViewText == S_OK && text->shown && text->hasExtent)
      TakeIn(*text, low, high);
    return m.cornersResult;
  }
  // A shown view text widens the view's extent to hold it.
  static void TakeIn(const QORViewTextModel& text, QORMathPoint2D& low, QORMathPoint2D& high) {
    // Each coordinate is taken separately. A view from (0, 0) to (100, 50) with a text from (-5,
    // 10) to (40, 60) becomes (-5, 0) to (100, 60).
    low.SetCoord(std::min(low.GetX(), text.low.GetX()), std::min(low.GetY(), text.low.GetY()));
    high.SetCoord(std::max(high.GetX(), text.high.GetX()), std::max(high.GetY(), text.high.GetY()));
  }
  const QORTPSViewModel& Data() const { return Model().Data<QORTPSViewModel>(); }
};

const QORStandInRegistration<QORStandInTPSView> kRegisteredTPSView{"QORTPSView"};

}  // namespace
