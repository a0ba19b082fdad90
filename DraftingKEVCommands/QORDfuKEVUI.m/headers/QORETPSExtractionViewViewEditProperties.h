// View-properties editing of an extraction view: no angle/scale/ratio frame,
// no attributes frame, and of its values only the view name. The reserved
// operations are the adapter's.
#ifndef QORETPSExtractionViewViewEditProperties_h
#define QORETPSExtractionViewViewEditProperties_h

#include "QORKEVExtension.h"
#include "QORViewEditPropertiesAdapt.h"

// Stands between the view-properties dialog and the platform adapter for extraction views. Two
// methods tell which frames the dialog has, and the frame and attribute getters return a value
// together with whether it is available. The view name is the one value that passes through, by
// way of the adapter and then QORKEVViewName.
class QORETPSExtractionViewViewEditProperties
    : public QORKEVExtension<QORETPSExtractionViewViewEditProperties, QORIDrwViewEditProperties,
                             QORViewEditPropertiesAdapt> {
 public:
  static constexpr const char* kClassName = "QORETPSExtractionViewViewEditProperties";
  static constexpr const char* kLateType = "QORTPSExtractionView";

  unsigned char WithAngleScaleRatioFrame() override;
  HRESULT GetContextValue(double& value) override;
  HRESULT SetContextValue(const double& value) override;
  unsigned char WithAttributesFrame() override;
  HRESULT GetFrameVisibility(unsigned char& visible, unsigned char& available) override;
  HRESULT SetFrameVisibility(unsigned char visible) override;
  HRESULT GetAttributeFlag(unsigned char& value, unsigned char& available) override;
  // The adapter is asked first, and its result and the name it filled go to QORKEVViewName::Get,
  // which uses the object's alias when the adapter does not keep the name.
  HRESULT GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                            QORUnicodeString& third, unsigned char& handled) override;
  // Naming rules may correct the alias on the way in, so the name read back can differ from the
  // one passed.
  HRESULT SetViewNameForKBX(const QORUnicodeString& name, const QORUnicodeString& second,
                            const QORUnicodeString& third) override;
};

#endif
