// The platform's QORIView: drafting views, and annotation views shown in a drawing.
#include "QORIView.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"
#include "QORTPSViewModel.h"

// Reports the position, scale, angle and projection plane of a view from its QORDrwViewModel, for
// drafting views and annotation views alike; these getters have no fault points.
extern "C" const IID IID_QORIView = {0x5E0C4001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x40, 0x01}};
QORMetaClass* QORIView::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIView, "QORIView");
  return meta;
}
QORIView::~QORIView() = default;

namespace {

class QORStandInDrwView : public QORStandInExtension<QORStandInDrwView, QORIView> {
 public:
  static constexpr const char* kClassName = "QORStandInDrwView";

  void GetXYPosition(double& x, double& y) override {
    x = Data().x;
    y = Data().y;
  }
  double GetScale() override { return Data().scale; }
  double GetAngle() override { return Data().angle; }

  // An annotation view's drawing looks at the view's own plane.
  QORMathPlane GetProjectionPlane() override {
    // The view's own plane wins only when the annotation data exists and hasPlane is set. A
    // drafting view without that data, or an annotation view with no plane yet, falls back to the
    // projection in the drawing data.
    const QORTPSViewModel* view = Model().FindData<QORTPSViewModel>();
    return view && view->hasPlane ? view->plane : Data().projection;
  }

 private:
  const QORDrwViewModel& Data() const { return Model().Data<QORDrwViewModel>(); }
};

const bool kFiled = (QORStandInDrwView::FileFor("QORDrwView"), QORStandInDrwView::FileFor("QORTPSView"),
                     true);

}  // namespace
