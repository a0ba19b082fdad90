// The platform's implementation of QORIDrwViewEditProperties with default
// answers; extensions derive from it and replace the answers they own.
#ifndef QORViewEditPropertiesAdapt_h
#define QORViewEditPropertiesAdapt_h

#include "QORIDrwViewEditProperties.h"

class QOR_PLATFORM_API QORViewEditPropertiesAdapt : public QORIDrwViewEditProperties {
 public:
  ~QORViewEditPropertiesAdapt() override;

#define QOR_VIEW_EDIT_OPERATION(result, name, parameters) result name parameters override;
#include "QORViewEditPropertiesOperations.def"

 protected:
  QORViewEditPropertiesAdapt();
  virtual unsigned char DoPreIsValid();
  // E_NOTIMPL when the platform does not handle the name of the extended
  // object; otherwise its own answer about the name it keeps.
  HRESULT DoGetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                              QORUnicodeString& third);
  HRESULT DoSetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second,
                              const QORUnicodeString& third);
};

#endif
