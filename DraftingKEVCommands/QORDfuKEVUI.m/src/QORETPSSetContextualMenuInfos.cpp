#include "QORETPSSetContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSSetContextualMenuInfos";
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSSetContextualMenuInfos(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSSetContextualMenuInfos::Create(object, second);
}

HRESULT QORETPSSetContextualMenuInfos::AllowAddViewText() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowViewTextAlignment() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowRootUpgrade() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowDisplayView() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowCaptureDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowRemoveDisplayArea() { return E_NOTIMPL; }
HRESULT QORETPSSetContextualMenuInfos::AllowDeleteDisplayViewHistory() { return E_NOTIMPL; }
