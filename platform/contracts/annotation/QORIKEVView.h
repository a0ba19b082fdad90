#ifndef QORIKEVView_h
#define QORIKEVView_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIKEVView;

// The annotation view as the 3D annotation services know it.
class QOR_PLATFORM_API QORIKEVView : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIKEVView; }
  static QORMetaClass* MetaObject();
  ~QORIKEVView() override;

  // The object the view is related to (the view it was made from, for
  // instance), or nothing: `related` is left as it was when there is none.
  virtual HRESULT GetRelatedObject(QORBaseUnknown_var& related) = 0;
};
using QORIKEVView_var = QORTypedVar<QORIKEVView>;

#endif
