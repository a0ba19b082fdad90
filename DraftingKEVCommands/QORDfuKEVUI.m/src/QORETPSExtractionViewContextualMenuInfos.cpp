#include "QORETPSExtractionViewContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewContextualMenuInfos";
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewContextualMenuInfos::Create(object, second);
}

HRESULT QORETPSExtractionViewContextualMenuInfos::AllowAddViewText() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowViewTextAlignment() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowRootUpgrade() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowDisplayView() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowCaptureDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowRemoveDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowDeleteDisplayViewHistory() { return E_NOTIMPL; }
