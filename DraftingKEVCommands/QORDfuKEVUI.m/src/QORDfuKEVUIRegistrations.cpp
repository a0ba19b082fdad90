// What loading the module files in the platform's dictionary, in this order:
// each class of QORDfuKEVUIClasses.def with the interface it implements and
// its creation function (a tooltip item also with its tie), then the three
// annotation interfaces under their identifiers. Each array element is one
// static registration, constructed in order at load.
#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"
#include "QORDfuKEVUICreation.h"
#include "QOREQORTPSExtractionView3DMViewsOfComponent.h"
#include "QORETPSExtractionViewContextualMenuInfos.h"
#include "QORETPSExtractionViewDbsContextSpecific.h"
#include "QORETPSExtractionViewViewEditProperties.h"
#include "QORETPSExtractionViewViewsOfComponent.h"
#include "QORETPSSetContextualMenuInfos.h"
#include "QORETPSSetViewsOfComponent.h"
#include "QORETPSTextDbsContextSpecific.h"
#include "QORETPSViewContextualMenuInfos.h"
#include "QORETPSViewDbsContextSpecific.h"
#include "QORETPSViewDbsMasterViewObject.h"
#include "QORETPSViewViewEditProperties.h"
#include "QORETPSViewViewsOfComponent.h"
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"
#include "QORKEVInterfaces.h"

#include <string_view>

namespace {

// A registration's row: the class's meta object, the interface's, the
// creation function.
QORFillDictionary g_classRows[] = {
#define QOR_KEV_REGISTRATION(klass, interface, creation) \
  {klass::MetaObject(), interface::MetaObject(), &creation, nullptr, 1},
#include "QORDfuKEVUIClasses.def"
};

// The late type a row names is the one its class extends.
#define QOR_KEV_EXTENSION(lateType, interface, klass, creation) \
  static_assert(std::string_view(klass::kLateType) == #lateType, #klass " extends " #lateType);
#include "QORDfuKEVUIClasses.def"

QORFillDictionary g_interfaceRows[] = {
#define QOR_KEV_INTERFACE(name, ...) \
  {QORKEVInterfaces::IID_##name, CLSID_QORMetaClass, QORKEVInterfaces::name##Meta(), nullptr},
#include "QORKEVInterfaces.def"
};

}  // namespace
