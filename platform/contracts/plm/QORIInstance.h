#ifndef QORIInstance_h
#define QORIInstance_h

#include "QORUnicodeString.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIValue;
extern "C" QOR_PLATFORM_API const IID IID_QORIInstance;

// A value of an attribute.
class QOR_PLATFORM_API QORIValue : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIValue; }
  static QORMetaClass* MetaObject();
  ~QORIValue() override;

  virtual QORUnicodeString AsText() = 0;
};
using QORIValue_var = QORTypedVar<QORIValue>;

// The attributes of an object, by name.
class QOR_PLATFORM_API QORIInstance : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIInstance; }
  static QORMetaClass* MetaObject();
  ~QORIInstance() override;

  // The value of the attribute as a new reference, or null when the object has none.
  virtual QORIValue* GetAttributeValue(const char* name) = 0;
};
using QORIInstance_var = QORTypedVar<QORIInstance>;

#endif
