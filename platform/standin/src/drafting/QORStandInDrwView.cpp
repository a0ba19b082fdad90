// The platform's QORIView: drafting views, and annotation views shown in a drawing.
#include "QORDrwViewModel.h"
#include "QORIView.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"
#include "QORTPSViewModel.h"

namespace {

class QORStandInDrwView final : public QORStandInExtension<QORStandInDrwView, QORIView> {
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
    const QORTPSViewModel* view = Model().FindData<QORTPSViewModel>();
    return view && view->hasPlane ? view->plane : Data().projection;
  }

 private:
  const QORDrwViewModel& Data() const { return Model().Data<QORDrwViewModel>(); }
};

const QORStandInRegistration<QORStandInDrwView> kRegisteredDrwView{"QORDrwView", "QORTPSView"};

}  // namespace
