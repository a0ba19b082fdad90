// View-properties editing of an annotation view: the adapter's frames, the
// value of its 3D view context, the display of its frame and its view name.
// The reserved operations are the adapter's.
#ifndef QORETPSViewViewEditProperties_h
#define QORETPSViewViewEditProperties_h

#include "QORKEVExtension.h"
#include "QORViewEditPropertiesAdapt.h"

class QORETPSViewViewEditProperties
    : public QORKEVExtension<QORETPSViewViewEditProperties, QORIDrwViewEditProperties,
                             QORViewEditPropertiesAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSViewViewEditProperties";
  static constexpr const char* kLateType = "QORTPSView";

  HRESULT GetContextValue(double& value) override;
  HRESULT SetContextValue(const double& value) override;
  HRESULT GetFrameVisibility(unsigned char& visible, unsigned char& available) override;
  HRESULT SetFrameVisibility(unsigned char visible) override;
  HRESULT GetAttributeFlag(unsigned char& value, unsigned char& available) override;
  HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                            QORUnicodeString& third, unsigned char& handled) override;
  HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second,
                            const QORUnicodeString& third) override;
};

#endif
