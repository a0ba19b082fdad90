#include "QOREQORTPSExtractionView3DMViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOREQORTPSExtractionView3DMViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORI3DMViewsOfComponentQOREQORTPSExtractionView3DMViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QOREQORTPSExtractionView3DMViewsOfComponent::Create(object, second);
}

HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetAllViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetSubViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetMainView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetOwningView(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QOREQORTPSExtractionView3DMViewsOfComponent::GetAdditionalViews(QORListValQORBaseUnknown_var&) { return E_NOTIMPL; }
