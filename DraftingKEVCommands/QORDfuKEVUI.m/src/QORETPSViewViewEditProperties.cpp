#include "QORETPSViewViewEditProperties.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewViewEditProperties";
}  // namespace

IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSViewViewEditProperties(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewViewEditProperties::Create(object, second);
}

HRESULT QORETPSViewViewEditProperties::GetViewNameForKBX(QORUnicodeString&, QORUnicodeString&, QORUnicodeString&, unsigned char&) { return E_NOTIMPL; }
HRESULT QORETPSViewViewEditProperties::SetViewNameForKBX(const QORUnicodeString&, const QORUnicodeString&, const QORUnicodeString&) { return E_NOTIMPL; }
