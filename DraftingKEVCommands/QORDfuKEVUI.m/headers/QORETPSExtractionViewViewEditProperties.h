// View-properties editing of an extraction view.
#ifndef QORETPSExtractionViewViewEditProperties_h
#define QORETPSExtractionViewViewEditProperties_h

#include "QORKEVExtension.h"
#include "QORViewEditPropertiesAdapt.h"

class QORETPSExtractionViewViewEditProperties : public QORKEVExtension<QORETPSExtractionViewViewEditProperties, QORIDrwViewEditProperties, QORViewEditPropertiesAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewViewEditProperties";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second, QORUnicodeString& third, unsigned char& handled) override;
  HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second, const QORUnicodeString& third) override;
};

#endif
