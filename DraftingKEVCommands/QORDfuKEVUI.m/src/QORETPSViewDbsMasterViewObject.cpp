#include "QORETPSViewDbsMasterViewObject.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsMasterViewObject";
}  // namespace

IUnknown* CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewDbsMasterViewObject::Create(object, second);
}

HRESULT QORETPSViewDbsMasterViewObject::GetMasterViewObject(QORBaseUnknown_var&) { return E_NOTIMPL; }
