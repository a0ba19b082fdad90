#include "QORETPSSetViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

namespace {
constexpr const char kSourceFile[] =
    "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSSetViewsOfComponent";
}  // namespace

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent(QORBaseUnknown* object,
                                                                     QORBaseUnknown* second) {
  return QORETPSSetViewsOfComponent::Create(object, second);
}

// Every operation goes on to the same one of the markup views from here.
HRESULT QORETPSSetViewsOfComponent::HandOn(Operation operation,
                                           QORListValQORBaseUnknown_var& views) {
  return Forward(operation, views, HereIn(kSourceFile));
}
