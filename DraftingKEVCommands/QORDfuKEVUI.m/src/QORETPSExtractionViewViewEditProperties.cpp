/*
 * Answers property requests for an extraction view, of which it serves just the name. Scale,
 * context value, frame and attribute requests are declined with 0 or E_NOTIMPL. A name request
 * first goes to this object's DoGetViewNameForKBX or DoSetViewNameForKBX, and QORKEVViewName then
 * falls back to the object's alias if the answer was E_NOTIMPL.
 */
#include "QORETPSExtractionViewViewEditProperties.h"

#include "QORDfuKEVUICreation.h"
#include "QORKEVViewName.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewViewEditProperties";
}  // namespace

IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSExtractionViewViewEditProperties(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QORETPSExtractionViewViewEditProperties::Create(object, second);
}

// An extraction view has no scale or angle of its own to edit and no attributes to show.
unsigned char QORETPSExtractionViewViewEditProperties::WithAngleScaleRatioFrame() { return 0; }
unsigned char QORETPSExtractionViewViewEditProperties::WithAttributesFrame() { return 0; }

HRESULT QORETPSExtractionViewViewEditProperties::GetContextValue(double&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewEditProperties::SetContextValue(const double&) {
  return E_NOTIMPL;
}
HRESULT QORETPSExtractionViewViewEditProperties::GetFrameVisibility(unsigned char&,
                                                                    unsigned char&) {
  return E_NOTIMPL;
}
HRESULT QORETPSExtractionViewViewEditProperties::SetFrameVisibility(unsigned char) {
  return E_NOTIMPL;
}
HRESULT QORETPSExtractionViewViewEditProperties::GetAttributeFlag(unsigned char&, unsigned char&) {
  return E_NOTIMPL;
}

HRESULT QORETPSExtractionViewViewEditProperties::GetViewNameForKBX(QORUnicodeString& name,
                                                                   QORUnicodeString& second,
                                                                   QORUnicodeString& third,
                                                                   unsigned char& handled) {
  // Any answer but E_NOTIMPL comes back unchanged with handled set to 1. E_NOTIMPL sets handled to
  // 0 and reads the alias into name alone; second and third stay as this call left them.
  const HRESULT answer = DoGetViewNameForKBX(name, second, third);
  return QORKEVViewName::Get(GetImpl(0), answer, name, handled, HereIn(kSourceFile));
}

HRESULT QORETPSExtractionViewViewEditProperties::SetViewNameForKBX(const QORUnicodeString& name,
                                                                   const QORUnicodeString& second,
                                                                   const QORUnicodeString& third) {
  // After E_NOTIMPL, an empty name or one equal to the alias gives S_FALSE and stores nothing. Any
  // other name may be corrected before it is stored, so the alias can differ from what was typed.
  const HRESULT answer = DoSetViewNameForKBX(name, second, third);
  return QORKEVViewName::Set(GetImpl(0), answer, name, HereIn(kSourceFile));
}
