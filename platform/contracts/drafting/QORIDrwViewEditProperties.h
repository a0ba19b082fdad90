#ifndef QORIDrwViewEditProperties_h
#define QORIDrwViewEditProperties_h

#include "QORUnicodeString.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORIDrwViewEditProperties;

class QOR_PLATFORM_API QORIDrwViewEditProperties : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDrwViewEditProperties; }
  static QORMetaClass* MetaObject();
  ~QORIDrwViewEditProperties() override;

  // The operations of QORViewEditPropertiesOperations.def, in its order.
#define QOR_VIEW_EDIT_OPERATION(result, name, parameters) virtual result name parameters = 0;
#include "QORViewEditPropertiesOperations.def"
};
using QORIDrwViewEditProperties_var = QORTypedVar<QORIDrwViewEditProperties>;

#endif
