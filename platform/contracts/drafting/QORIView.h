// A drafting view: a view of the 3D model placed on a drawing sheet.
//
// A drafting view looks at the model along a projection plane and shows it on
// the sheet at a placement: the sheet point where the view's origin sits, a
// scale (sheet units per model unit) and a rotation (radians, counter-clockwise
// on the sheet). An annotation view shown in a drawing is a drafting view whose
// projection plane is the annotation view's own plane. An annotation view
// that no drawing shows answers no QORIView.
#ifndef QORIView_h
#define QORIView_h

#include "QORMath.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIView;

class QOR_PLATFORM_API QORIView : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIView; }
  static QORMetaClass* MetaObject();
  ~QORIView() override;

  // Where the view's origin sits on the sheet.
  virtual void GetXYPosition(double& x, double& y) = 0;
  virtual double GetScale() = 0;
  virtual double GetAngle() = 0;
  // The plane the view projects the model onto.
  virtual QORMathPlane GetProjectionPlane() = 0;
};
using QORIView_var = QORTypedVar<QORIView>;

#endif
