#ifndef QORIAlias_h
#define QORIAlias_h

#include "QORUnicodeString.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIAlias;

// The name under which users know an object (a view's name in the tree and dialogs).
class QOR_PLATFORM_API QORIAlias : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIAlias; }
  static QORMetaClass* MetaObject();
  ~QORIAlias() override;
  virtual QORUnicodeString GetAliasName() = 0;
  // Replaces the alias; a failure code when nothing was written.
  virtual HRESULT SetAliasName(const QORUnicodeString& name) = 0;
};
using QORIAlias_var = QORTypedVar<QORIAlias>;

#endif
