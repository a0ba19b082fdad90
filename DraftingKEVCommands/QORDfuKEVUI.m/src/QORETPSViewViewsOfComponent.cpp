#include "QORETPSViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

const char QORETPSViewViewsOfComponent::kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewViewsOfComponent";

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewViewsOfComponent::Create(object, second);
}
