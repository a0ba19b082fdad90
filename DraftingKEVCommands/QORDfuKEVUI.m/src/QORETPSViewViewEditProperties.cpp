#include "QORETPSViewViewEditProperties.h"

#include "QORDfuKEVUICreation.h"
#include "QORDibTolerances.h"
#include "QORIDft3DViewContext.h"
#include "QORIProperty.h"
#include "QORKEVViewName.h"
#include "ReportAssertion.h"

#include <cmath>

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewViewEditProperties";

// Stored on the view as a short: 1 shows the frame, 0 hides it; absent, the frame shows.
constexpr const char kFrameProperty[] = "FrameTPSVisu";
}  // namespace

IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSViewViewEditProperties(QORBaseUnknown* object,
                                                                          QORBaseUnknown* second) {
  return QORETPSViewViewEditProperties::Create(object, second);
}

HRESULT QORETPSViewViewEditProperties::GetContextValue(double& value) {
  QORIDft3DViewContext_var context = QORQuery<QORIDft3DViewContext>(GetImpl(0));
  if (!context) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  value = context->GetContextDouble();
  return S_OK;
}

HRESULT QORETPSViewViewEditProperties::SetContextValue(const double& value) {
  // An infinity or a NaN is no value of the 3D view: stored, it would make
  // every later tolerance comparison meaningless.
  if (!std::isfinite(value)) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  QORIDft3DViewContext_var context = QORQuery<QORIDft3DViewContext>(GetImpl(0));
  if (!context) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  const double current = context->GetContextDouble();
  // Below the tolerance the dialog's value is the current one, up to rounding.
  const double tolerance = QORDibTolerances().GetTolerance(DibScaleTolerance);
  if (std::fabs(value - current) < tolerance) return S_FALSE;
  if (FAILED(context->SetContextDouble(value))) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QORETPSViewViewEditProperties::GetFrameVisibility(unsigned char& visible,
                                                          unsigned char& available) {
  QORIProperty_var properties = QORQuery<QORIProperty>(GetImpl(0));
  if (!properties) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  available = 1;
  const QORUnicodeString name(kFrameProperty);
  if (!properties->HasProperty(name)) {
    visible = 1;
    return S_OK;
  }
  // A value that is no short leaves 0 here and reads as hidden, like any short but 1.
  short stored = 0;
  properties->GetPropertyValue(name) >>= stored;
  visible = stored == 1;
  return S_OK;
}

HRESULT QORETPSViewViewEditProperties::SetFrameVisibility(unsigned char visible) {
  unsigned char current = 1;
  unsigned char available = 1;
  if (FAILED(GetFrameVisibility(current, available))) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  if (visible == current) return S_FALSE;
  QORIProperty_var properties = QORQuery<QORIProperty>(GetImpl(0));
  if (!properties) {
    ReportNullHandle(kSourceFile);
    return E_UNEXPECTED;
  }
  const CORBAAny stored(static_cast<short>(visible ? 1 : 0));
  // The dialog takes S_OK for a frame shown or hidden: a value not stored is an error.
  if (FAILED(properties->SetPropertyValue(QORUnicodeString(kFrameProperty), stored))) {
    ReportFalse(kSourceFile);
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Annotation views have no attribute flag of their own: always unset, and the dialog may show it.
HRESULT QORETPSViewViewEditProperties::GetAttributeFlag(unsigned char& value,
                                                        unsigned char& available) {
  value = 0;
  available = 1;
  return S_FALSE;
}

HRESULT QORETPSViewViewEditProperties::GetViewNameForKBX(QORUnicodeString& name,
                                                         QORUnicodeString& second,
                                                         QORUnicodeString& third,
                                                         unsigned char& handled) {
  const HRESULT answer = DoGetViewNameForKBX(name, second, third);
  return QORKEVViewName::Get(GetImpl(0), answer, name, handled, HereIn(kSourceFile));
}

HRESULT QORETPSViewViewEditProperties::SetViewNameForKBX(const QORUnicodeString& name,
                                                         const QORUnicodeString& second,
                                                         const QORUnicodeString& third) {
  const HRESULT answer = DoSetViewNameForKBX(name, second, third);
  return QORKEVViewName::Set(GetImpl(0), answer, name, HereIn(kSourceFile));
}
