#include "QORETPSExtractionViewViewEditProperties.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewViewEditProperties";
}  // namespace

IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSExtractionViewViewEditProperties(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewViewEditProperties::Create(object, second);
}

HRESULT QORETPSExtractionViewViewEditProperties::GetViewNameForKBX(QORUnicodeString&, QORUnicodeString&, QORUnicodeString&, unsigned char&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewEditProperties::SetViewNameForKBX(const QORUnicodeString&, const QORUnicodeString&, const QORUnicodeString&) { return E_NOTIMPL; }
