#include "QORETPSExtractionViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent(
    QORBaseUnknown* object, QORBaseUnknown* second) {
  return QORETPSExtractionViewViewsOfComponent::Create(object, second);
}

// Every operation goes on to the same one of the markup views from here.
HRESULT QORETPSExtractionViewViewsOfComponent::HandOn(Operation operation,
                                                      QORListValQORBaseUnknown_var& views) {
  return Forward(operation, views, HereIn(kSourceFile));
}
