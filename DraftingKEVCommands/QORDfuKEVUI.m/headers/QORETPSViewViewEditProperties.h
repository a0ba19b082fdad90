// View-properties editing of an annotation view.
#ifndef QORETPSViewViewEditProperties_h
#define QORETPSViewViewEditProperties_h

#include "QORKEVExtension.h"
#include "QORViewEditPropertiesAdapt.h"

class QORETPSViewViewEditProperties : public QORKEVExtension<QORETPSViewViewEditProperties, QORIDrwViewEditProperties, QORViewEditPropertiesAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSViewViewEditProperties";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second, QORUnicodeString& third, unsigned char& handled) override;
  HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second, const QORUnicodeString& third) override;
};

#endif
