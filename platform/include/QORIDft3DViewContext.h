#ifndef QORIDft3DViewContext_h
#define QORIDft3DViewContext_h

#include "QORModel.h"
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

// Model data: the context value as the view keeps it.
struct QOR_PLATFORM_API QOR3DViewContextModel : QORModelData {
  static constexpr const char* kSlot = "QORIDft3DViewContext";
  double value = 1.0;
};

#endif
