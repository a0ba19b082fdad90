#include "QORETPSExtractionViewContextualMenuInfos.h"

#include "QORDfuKEVUICreation.h"

const char QORETPSExtractionViewContextualMenuInfos::kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewContextualMenuInfos";

IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewContextualMenuInfos::Create(object, second);
}

// An extraction view is never the copy of a master view, so only its name
// and its view text decide.
HRESULT QORETPSExtractionViewContextualMenuInfos::AllowAddViewText() {
  if (!HasViewName()) return E_NOTIMPL;
  return AllowAddViewTextOfNamedView();
}
