/*
 * Answers which context menu commands a view allows. The display view and display area commands go
 * straight to shared answers, with this file as the report site, while adding a view text first
 * requires that the view has a name and no master view object.
 */
#include "QORETPSViewContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"
#include "QORKEVMasterView.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewContextualMenuInfos";
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSViewContextualMenuInfos(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QORETPSViewContextualMenuInfos::Create(object, second);
}

// A view that has a master view object takes its view text from the master,
// so it gives no answer of its own.
HRESULT QORETPSViewContextualMenuInfos::AllowAddViewText() {
  if (!HasViewName()) return E_NOTIMPL;
  IUnknown_var master;
  // Asked means the lookup went through, not that a master was found: master can still be null,
  // and only then does the named view give its own answer.
  switch (QORKEVFindMasterView(*this, master)) {
    case QORKEVMasterLookup::NoView:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::NoService:
      ReportNullPointer(kSourceFile);
      return E_UNEXPECTED;
    case QORKEVMasterLookup::Asked:
      break;
  }
  if (master) return E_NOTIMPL;
  return AllowAddViewTextOfNamedView(HereIn(kSourceFile));
}

HRESULT QORETPSViewContextualMenuInfos::AllowDisplayView() {
  return DisplayViewAnswer(HereIn(kSourceFile));
}
HRESULT QORETPSViewContextualMenuInfos::AllowCaptureDisplayArea() {
  return CaptureDisplayAreaAnswer(HereIn(kSourceFile));
}
HRESULT QORETPSViewContextualMenuInfos::AllowRemoveDisplayArea() {
  return RemoveDisplayAreaAnswer(HereIn(kSourceFile));
}
