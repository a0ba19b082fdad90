/*
 * Declares an abstract interface with a single query, identified by its IID and held through
 * QORIKEVSet_var.
 */
#ifndef QORIKEVSet_h
#define QORIKEVSet_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIKEVSet;

class QOR_PLATFORM_API QORIKEVSet : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIKEVSet; }
  static QORMetaClass* MetaObject();
  ~QORIKEVSet() override;

  /* The answer goes into `upgradable`; the HRESULT reports the call's own success or failure, so
     test it first. */
  virtual HRESULT IsUpgradable(unsigned char& upgradable) = 0;
};
using QORIKEVSet_var = QORTypedVar<QORIKEVSet>;

#endif
