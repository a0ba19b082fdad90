/*
 * Single-question contract that hands back a master view object through an untyped handle, leaving
 * the caller to ask that object for the interface it needs.
 */
#ifndef QORIDbsMasterViewObject_h
#define QORIDbsMasterViewObject_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDbsMasterViewObject;

class QOR_PLATFORM_API QORIDbsMasterViewObject : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsMasterViewObject; }
  static QORMetaClass* MetaObject();
  ~QORIDbsMasterViewObject() override;

  /* The result code and the handle are separate answers; check both before using `master`. */
  virtual HRESULT GetMasterViewObject(QORBaseUnknown_var& master) = 0;
};
using QORIDbsMasterViewObject_var = QORTypedVar<QORIDbsMasterViewObject>;

#endif
