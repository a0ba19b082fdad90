#ifndef QORIBuildPath_h
#define QORIBuildPath_h

#include "QORPathElement.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIBuildPath;

// Builds the path that leads to an object from a context (the editor's active path).
class QOR_PLATFORM_API QORIBuildPath : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIBuildPath; }
  static QORMetaClass* MetaObject();
  ~QORIBuildPath() override;
  // Fills `path` with a new path to the object within `context` (the caller
  // releases it), or null when none can be built.
  virtual HRESULT BuildObjectPath(QORPathElement* context, QORPathElement** path) = 0;
};
using QORIBuildPath_var = QORTypedVar<QORIBuildPath>;

#endif
