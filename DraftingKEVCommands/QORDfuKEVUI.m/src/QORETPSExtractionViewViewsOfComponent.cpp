#include "QORETPSExtractionViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewViewsOfComponent::Create(object, second);
}

HRESULT QORETPSExtractionViewViewsOfComponent::GetAllViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewsOfComponent::GetSubViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewsOfComponent::GetMainView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewsOfComponent::GetOwningView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewViewsOfComponent::GetAdditionalViews(QORListValQORBaseUnknown_var&, int) { return E_NOTIMPL; }
