#include "QORETPSExtractionViewViewsOfComponent.h"

#include "QORDfuKEVUICreation.h"

const char QORETPSExtractionViewViewsOfComponent::kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewViewsOfComponent";

IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewViewsOfComponent::Create(object, second);
}
