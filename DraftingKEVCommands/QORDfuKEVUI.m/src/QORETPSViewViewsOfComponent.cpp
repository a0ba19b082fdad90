#include "QORETPSViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent(QORBaseUnknown* object,
                                                                      QORBaseUnknown* second) {
  return QORETPSViewViewsOfComponent::Create(object, second);
}

// Every operation goes on to the same one of the markup views from here.
HRESULT QORETPSViewViewsOfComponent::HandOn(Operation operation,
                                            QORListValQORBaseUnknown_var& views) {
  return Forward(operation, views, HereIn(kSourceFile));
}
