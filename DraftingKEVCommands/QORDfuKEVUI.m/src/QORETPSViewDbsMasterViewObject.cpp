/*
 * Tells which object is the master of a view: the one QORKEVFindMasterView finds, or the view
 * itself when there is none. A lookup that could not be made gives E_UNEXPECTED and leaves the
 * caller's master unwritten.
 */
#include "QORETPSViewDbsMasterViewObject.h"

#include "QORDfuKEVUICreation.h"
#include "QORKEVBaseOf.h"
#include "QORKEVMasterView.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsMasterViewObject";
}  // namespace

IUnknown* CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject(QORBaseUnknown* object,
                                                                         QORBaseUnknown* second) {
  return QORETPSViewDbsMasterViewObject::Create(object, second);
}

HRESULT QORETPSViewDbsMasterViewObject::GetMasterViewObject(QORBaseUnknown_var& master) {
  IUnknown_var named;
  // Asked covers a null result too, which keeps a view without a master apart from a lookup that
  // failed.
  switch (QORKEVFindMasterView(*this, named)) {
    case QORKEVMasterLookup::NoView:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::NoService:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::Asked:
      break;
  }
  if (!named) {
    // A view without a master view object is its own.
    master = GetImpl(0);
    return S_OK;
  }
  master = QORKEVBaseOf(named);
  return S_OK;
}
