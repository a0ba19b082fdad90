/*
 * Abstract contract through which drafting code asks an object about its place in a drawing:
 * sheet, drawing, view plane, view box and context object. Sheet and drawing come back by value as
 * handles, so their headers are included, while the converter and path are only passed by
 * reference and stay forward declared.
 */
#ifndef QORIDbsContextSpecific_h
#define QORIDbsContextSpecific_h

#include "QOR2DBoundingBox.h"
#include "QORIDrawing.h"
#include "QORISheet.h"
#include "QORMath.h"
#include "QORVar.h"

class QORDrwCoordConverter;
class QORPathElement;
extern "C" QOR_PLATFORM_API const IID IID_QORIDbsContextSpecific;

class QOR_PLATFORM_API QORIDbsContextSpecific : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsContextSpecific; }
  static QORMetaClass* MetaObject();
  ~QORIDbsContextSpecific() override;

  virtual HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) = 0;
  virtual QORISheet_var GetSheet() = 0;
  virtual QORIDrawing_var GetDrawing() = 0;
  // flags: 0x1 required, 0x2 allows the 3D background fallback, 0x10 hides the view text.
  virtual HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) = 0;
  // The HRESULT is the only sign of whether `plane` was filled, so test it before using the plane.
  virtual HRESULT GetViewPlane(QORMathPlane& plane) = 0;
  virtual HRESULT ReservedOperation() = 0;
  virtual QORBaseUnknown_var GetContextObject() = 0;
};
using QORIDbsContextSpecific_var = QORTypedVar<QORIDbsContextSpecific>;

#endif
