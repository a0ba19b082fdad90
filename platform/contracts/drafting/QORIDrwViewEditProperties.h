/*
 * Contract between a view's properties editor and the object edited: which frames to show, and how
 * to read and write their values. QORViewEditPropertiesAdapt overrides every operation with a
 * default, so extensions normally derive from it. A pure virtual added here must be added there
 * too, or classes derived from the adapter become abstract.
 */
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

  virtual unsigned char IsValid() = 0;
  virtual unsigned char WithAngleScaleRatioFrame() = 0;
  virtual HRESULT ReservedOperationA() = 0;
  virtual HRESULT ReservedOperationB() = 0;
  virtual HRESULT ReservedOperationC() = 0;
  virtual HRESULT ReservedOperationD() = 0;
  virtual HRESULT GetContextValue(double& value) = 0;
  virtual HRESULT SetContextValue(const double& value) = 0;
  virtual unsigned char WithAttributesFrame() = 0;
  /* Two separate outputs: `visible` holds the state, `available` is a flag of its own, which the
     setter does not take. */
  virtual HRESULT GetFrameVisibility(unsigned char& visible, unsigned char& available) = 0;
  virtual HRESULT SetFrameVisibility(unsigned char visible) = 0;
  virtual HRESULT GetAttributeFlag(unsigned char& value, unsigned char& available) = 0;
  virtual HRESULT ReservedOperationE() = 0;
  /* `handled` is reported apart from the HRESULT; the adapter's DoGetViewNameForKBX has no such
     flag and uses E_NOTIMPL instead. */
  virtual HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                                    QORUnicodeString& third, unsigned char& handled) = 0;
  virtual HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second,
                                    const QORUnicodeString& third) = 0;
  virtual HRESULT ReservedOperationF() = 0;
  virtual HRESULT ReservedOperationG() = 0;
};
using QORIDrwViewEditProperties_var = QORTypedVar<QORIDrwViewEditProperties>;

#endif
