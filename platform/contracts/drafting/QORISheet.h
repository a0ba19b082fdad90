/*
 * Gives sheets an interface identity to query for, with no operation beyond those of
 * QORBaseUnknown.
 */
#ifndef QORISheet_h
#define QORISheet_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORISheet;

class QOR_PLATFORM_API QORISheet : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORISheet; }
  static QORMetaClass* MetaObject();
  ~QORISheet() override;
};
using QORISheet_var = QORTypedVar<QORISheet>;

#endif
