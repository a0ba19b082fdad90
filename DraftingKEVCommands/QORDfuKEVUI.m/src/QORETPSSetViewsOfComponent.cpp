#include "QORETPSSetViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSSetViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSSetViewsOfComponent::Create(object, second);
}

HRESULT QORETPSSetViewsOfComponent::GetAllViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSSetViewsOfComponent::GetSubViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
HRESULT QORETPSSetViewsOfComponent::GetMainView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSSetViewsOfComponent::GetOwningView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSSetViewsOfComponent::GetAdditionalViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
