#ifndef QORIDftReframeAreaDefinition_h
#define QORIDftReframeAreaDefinition_h

#include "QORMath.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDftReframeAreaDefinition;

// The reframe area of a drafting view.
class QOR_PLATFORM_API QORIDftReframeAreaDefinition : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDftReframeAreaDefinition; }
  static QORMetaClass* MetaObject();
  ~QORIDftReframeAreaDefinition() override;
  // The area's centre, width and height; a success code when they were read.
  virtual HRESULT GetAreaDefinition(QORMathPoint2D& centre, double& width, double& height) = 0;
};
using QORIDftReframeAreaDefinition_var = QORTypedVar<QORIDftReframeAreaDefinition>;

#endif
