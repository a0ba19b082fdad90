#include "QORETPSSetViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

const char QORETPSSetViewsOfComponent::kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSSetViewsOfComponent";

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSSetViewsOfComponent::Create(object, second);
}
