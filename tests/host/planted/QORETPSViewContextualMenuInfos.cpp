// The contextual menu of an annotation view as another build of the module
// answers it, for the tests of kevhost explore --against: the same as the
// module's but for one operation. Built with the module's other sources
// into the other build.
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
// The other build's one difference: it withholds the capture of the display
// area that the module offers.
HRESULT QORETPSViewContextualMenuInfos::AllowCaptureDisplayArea() {
  const HRESULT answer = CaptureDisplayAreaAnswer(HereIn(kSourceFile));
  return answer == S_OK ? S_FALSE : answer;
}
HRESULT QORETPSViewContextualMenuInfos::AllowRemoveDisplayArea() {
  return RemoveDisplayAreaAnswer(HereIn(kSourceFile));
}
