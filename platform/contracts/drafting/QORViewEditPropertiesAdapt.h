// The platform's implementation of QORIDrwViewEditProperties with default
// answers; extensions derive from it and replace the answers they own.
#ifndef QORViewEditPropertiesAdapt_h
#define QORViewEditPropertiesAdapt_h

#include "QORIDrwViewEditProperties.h"

class QOR_PLATFORM_API QORViewEditPropertiesAdapt : public QORIDrwViewEditProperties {
 public:
  ~QORViewEditPropertiesAdapt() override;

  unsigned char IsValid() override;
  unsigned char WithAngleScaleRatioFrame() override;
  HRESULT ReservedOperationA() override;
  HRESULT ReservedOperationB() override;
  HRESULT ReservedOperationC() override;
  HRESULT ReservedOperationD() override;
  HRESULT GetContextValue(double& value) override;
  HRESULT SetContextValue(const double& value) override;
  unsigned char WithAttributesFrame() override;
  HRESULT GetFrameVisibility(unsigned char& visible, unsigned char& available) override;
  HRESULT SetFrameVisibility(unsigned char visible) override;
  HRESULT GetAttributeFlag(unsigned char& value, unsigned char& available) override;
  HRESULT ReservedOperationE() override;
  HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                            QORUnicodeString& third, unsigned char& handled) override;
  HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second,
                            const QORUnicodeString& third) override;
  HRESULT ReservedOperationF() override;
  HRESULT ReservedOperationG() override;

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
