#include "QORETPSViewContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewContextualMenuInfos";
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSViewContextualMenuInfos(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewContextualMenuInfos::Create(object, second);
}

HRESULT QORETPSViewContextualMenuInfos::AllowAddViewText() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowViewTextAlignment() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowRootUpgrade() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowDisplayView() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowCaptureDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowRemoveDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSViewContextualMenuInfos::AllowDeleteDisplayViewHistory() { return E_NOTIMPL; }
