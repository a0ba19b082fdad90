#ifndef QORIDft3DViewContext_h
#define QORIDft3DViewContext_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDft3DViewContext;

// The 3D view context of an annotation view: the scale at which the view
// shows its 3D content in a drawing.
class QOR_PLATFORM_API QORIDft3DViewContext : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDft3DViewContext; }
  static QORMetaClass* MetaObject();
  ~QORIDft3DViewContext() override;
  virtual double GetContextDouble() = 0;
  // A failure code when nothing was written.
  virtual HRESULT SetContextDouble(double value) = 0;
};
using QORIDft3DViewContext_var = QORTypedVar<QORIDft3DViewContext>;

#endif
