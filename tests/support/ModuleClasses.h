// The module's classes as the platform knows them, each once: its name, the
// interface it implements itself, the late type it extends ("QORNull" for a
// tooltip item, which extends none), its type of class, and what its static
// members and its size answer.
#ifndef ModuleClasses_h
#define ModuleClasses_h

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"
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
#include "QORMetaClass.h"

#include <ostream>
#include <vector>

namespace kevtest {

// A row of the table below. It owns nothing: its strings are literals and its other pointers lead
// to static things, so rows can be copied freely, as DataExtensions does.
struct ModuleClass {
  // Written by hand in the table, apart from what className answers, so a test can hold the two
  // against each other. It is also the text that operator<< prints for a row.
  const char* name;
  // The interface and not the C++ base: the contextual menu classes derive from
  // QORDftContextualMenuInfosAdapt, yet their rows say QORIDftContextualMenuInfos.
  const char* interfaceName;
  // Must belong to the interface in interfaceName; the compiler does not check that the two agree.
  const IID* iid;
  // Not a key by itself, since QORTPSView and QORTPSExtractionView have five rows each. Together
  // with interfaceName it tells the data extensions apart, but not the three tooltip items, which
  // share both values.
  const char* lateType;
  // Either QOR_TYPE_IMPLEMENTATION, in the tooltip rows, or QOR_TYPE_DATA_EXTENSION, by which
  // DataExtensions picks its rows.
  int typeOfClass;
  // This and the next two are plain function pointers to static members, so a test can call them
  // for a row without having an object of the class.
  QORMetaClass* (*metaObject)();
  const char* (*className)();
  QORBaseUnknown* (*createItself)();
  // To be compared with baseSize: a class that is larger than its base has added storage of its
  // own, such as a data member.
  size_t size;
  size_t baseSize;  // of the class it derives from: its interface or a platform adapter
};

// Takes from the types what the compiler can know, the static members' addresses and the two
// sizes, and from the arguments the rest. C must declare all three static members with the exact
// signatures of the fields, or the row does not compile. Nothing here checks that C derives from
// Base, so a wrong Base gives a wrong baseSize without an error.
template <class C, class Base>
constexpr ModuleClass ClassOf(const char* name, const char* interfaceName, const IID* iid,
                              int typeOfClass, const char* lateType) {
  // The values are matched to the fields by position, so this list must follow any reordering of
  // ModuleClass. lateType comes before typeOfClass here, though the parameters have them the other
  // way round.
  return {name,          interfaceName,    iid,       lateType,    typeOfClass, &C::MetaObject,
          &C::ClassName, &C::CreateItself, sizeof(C), sizeof(Base)};
}

// Not constexpr: an identifier imported from a DLL has no address until load.
inline const ModuleClass kModuleClasses[] = {
    ClassOf<QOR3DMTooltipItemDmtDoc, QORI3DMTooltipItem>(
        "QOR3DMTooltipItemDmtDoc", "QORI3DMTooltipItem", &IID_QORI3DMTooltipItem,
        QOR_TYPE_IMPLEMENTATION, "QORNull"),
    ClassOf<QOR3DMTooltipItemPLMDoc, QORI3DMTooltipItem>(
        "QOR3DMTooltipItemPLMDoc", "QORI3DMTooltipItem", &IID_QORI3DMTooltipItem,
        QOR_TYPE_IMPLEMENTATION, "QORNull"),
    ClassOf<QOR3DMTooltipItemRequirement, QORI3DMTooltipItem>(
        "QOR3DMTooltipItemRequirement", "QORI3DMTooltipItem", &IID_QORI3DMTooltipItem,
        QOR_TYPE_IMPLEMENTATION, "QORNull"),
    ClassOf<QOREQORTPSExtractionView3DMViewsOfComponent, QORI3DMViewsOfComponent>(
        "QOREQORTPSExtractionView3DMViewsOfComponent", "QORI3DMViewsOfComponent",
        &IID_QORI3DMViewsOfComponent, QOR_TYPE_DATA_EXTENSION, "QORTPSExtractionView"),
    ClassOf<QORETPSExtractionViewContextualMenuInfos, QORDftContextualMenuInfosAdapt>(
        "QORETPSExtractionViewContextualMenuInfos", "QORIDftContextualMenuInfos",
        &IID_QORIDftContextualMenuInfos, QOR_TYPE_DATA_EXTENSION, "QORTPSExtractionView"),
    ClassOf<QORETPSExtractionViewDbsContextSpecific, QORIDbsContextSpecific>(
        "QORETPSExtractionViewDbsContextSpecific", "QORIDbsContextSpecific",
        &IID_QORIDbsContextSpecific, QOR_TYPE_DATA_EXTENSION, "QORTPSExtractionView"),
    ClassOf<QORETPSExtractionViewViewEditProperties, QORViewEditPropertiesAdapt>(
        "QORETPSExtractionViewViewEditProperties", "QORIDrwViewEditProperties",
        &IID_QORIDrwViewEditProperties, QOR_TYPE_DATA_EXTENSION, "QORTPSExtractionView"),
    ClassOf<QORETPSExtractionViewViewsOfComponent, QORIDbsViewsOfComponent>(
        "QORETPSExtractionViewViewsOfComponent", "QORIDbsViewsOfComponent",
        &IID_QORIDbsViewsOfComponent, QOR_TYPE_DATA_EXTENSION, "QORTPSExtractionView"),
    ClassOf<QORETPSSetContextualMenuInfos, QORDftContextualMenuInfosAdapt>(
        "QORETPSSetContextualMenuInfos", "QORIDftContextualMenuInfos",
        &IID_QORIDftContextualMenuInfos, QOR_TYPE_DATA_EXTENSION, "QORTPSSet"),
    ClassOf<QORETPSSetViewsOfComponent, QORIDbsViewsOfComponent>(
        "QORETPSSetViewsOfComponent", "QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent,
        QOR_TYPE_DATA_EXTENSION, "QORTPSSet"),
    ClassOf<QORETPSTextDbsContextSpecific, QORIDbsContextSpecific>(
        "QORETPSTextDbsContextSpecific", "QORIDbsContextSpecific", &IID_QORIDbsContextSpecific,
        QOR_TYPE_DATA_EXTENSION, "QORTPSText"),
    ClassOf<QORETPSViewContextualMenuInfos, QORDftContextualMenuInfosAdapt>(
        "QORETPSViewContextualMenuInfos", "QORIDftContextualMenuInfos",
        &IID_QORIDftContextualMenuInfos, QOR_TYPE_DATA_EXTENSION, "QORTPSView"),
    ClassOf<QORETPSViewDbsContextSpecific, QORIDbsContextSpecific>(
        "QORETPSViewDbsContextSpecific", "QORIDbsContextSpecific", &IID_QORIDbsContextSpecific,
        QOR_TYPE_DATA_EXTENSION, "QORTPSView"),
    ClassOf<QORETPSViewDbsMasterViewObject, QORIDbsMasterViewObject>(
        "QORETPSViewDbsMasterViewObject", "QORIDbsMasterViewObject", &IID_QORIDbsMasterViewObject,
        QOR_TYPE_DATA_EXTENSION, "QORTPSView"),
    ClassOf<QORETPSViewViewEditProperties, QORViewEditPropertiesAdapt>(
        "QORETPSViewViewEditProperties", "QORIDrwViewEditProperties",
        &IID_QORIDrwViewEditProperties, QOR_TYPE_DATA_EXTENSION, "QORTPSView"),
    ClassOf<QORETPSViewViewsOfComponent, QORIDbsViewsOfComponent>(
        "QORETPSViewViewsOfComponent", "QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent,
        QOR_TYPE_DATA_EXTENSION, "QORTPSView"),
};

// The data extensions: the classes that extend a late type.
inline std::vector<ModuleClass> DataExtensions() {
  // Of the table's 16 rows the three tooltip items drop out, leaving 13 copies in table order.
  std::vector<ModuleClass> extensions;
  for (const ModuleClass& c : kModuleClasses)
    if (c.typeOfClass == QOR_TYPE_DATA_EXTENSION) extensions.push_back(c);
  return extensions;
}

// GoogleTest prints a value through its operator<< when it has one, so a failing parameterized
// test shows the class name in place of the row's raw bytes.
inline std::ostream& operator<<(std::ostream& out, const ModuleClass& c) { return out << c.name; }

}  // namespace kevtest

#endif
