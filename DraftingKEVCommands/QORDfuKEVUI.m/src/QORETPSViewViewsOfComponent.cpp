#include "QORETPSViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewViewsOfComponent::Create(object, second);
}

HRESULT QORETPSViewViewsOfComponent::GetAllViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSViewViewsOfComponent::GetSubViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
HRESULT QORETPSViewViewsOfComponent::GetMainView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSViewViewsOfComponent::GetOwningView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSViewViewsOfComponent::GetAdditionalViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
