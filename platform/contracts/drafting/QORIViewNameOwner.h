#ifndef QORIViewNameOwner_h
#define QORIViewNameOwner_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIViewNameOwner;

// Marks an object that owns a view name; it has no operation of its own.
class QOR_PLATFORM_API QORIViewNameOwner : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIViewNameOwner; }
  static QORMetaClass* MetaObject();
  ~QORIViewNameOwner() override;
};
using QORIViewNameOwner_var = QORTypedVar<QORIViewNameOwner>;

#endif
