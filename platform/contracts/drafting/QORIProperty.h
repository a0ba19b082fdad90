#ifndef QORIProperty_h
#define QORIProperty_h

#include "CORBAAny.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIProperty;

// Named values that an object keeps for applications (display choices...).
class QOR_PLATFORM_API QORIProperty : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIProperty; }
  static QORMetaClass* MetaObject();
  ~QORIProperty() override;
  // Non-zero when the object holds the property.
  virtual int HasProperty(const QORUnicodeString& name) = 0;
  // The property's value; an empty value when the object does not hold it.
  virtual CORBAAny GetPropertyValue(const QORUnicodeString& name) = 0;
  // Stores the value, making the property when needed; a failure code when nothing was written.
  virtual HRESULT SetPropertyValue(const QORUnicodeString& name, const CORBAAny& value) = 0;
};
using QORIProperty_var = QORTypedVar<QORIProperty>;

#endif
