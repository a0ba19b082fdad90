#include "QORETPSExtractionViewContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewContextualMenuInfos";
}  // namespace

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QORETPSExtractionViewContextualMenuInfos::Create(object, second);
}

// An extraction view is never the copy of a master view, so only its name
// and its view text decide.
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowAddViewText() {
  if (!HasViewName()) return E_NOTIMPL;
  return AllowAddViewTextOfNamedView(HereIn(kSourceFile));
}

HRESULT QORETPSExtractionViewContextualMenuInfos::AllowDisplayView() {
  return DisplayViewAnswer(HereIn(kSourceFile));
}
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowCaptureDisplayArea() {
  return CaptureDisplayAreaAnswer(HereIn(kSourceFile));
}
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowRemoveDisplayArea() {
  return RemoveDisplayAreaAnswer(HereIn(kSourceFile));
}
