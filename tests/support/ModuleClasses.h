// The module's classes as the platform knows them, each once: its name, the
// interface it implements itself, the late type it extends ("QORNull" for a
// tooltip item, which extends none), its type of class, and what its static
// members and its size answer.
#ifndef ModuleClasses_h
#define ModuleClasses_h

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"
#include "QORDftContextualMenuInfosAdapt.h"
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
#include "QORViewEditPropertiesAdapt.h"

#include <ostream>
#include <type_traits>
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

// What a module class derives from: the platform's adapter of its interface
// where it extends one, else the interface itself.
template <class C, class I>
constexpr size_t BaseSizeOf() {
  if constexpr (std::is_base_of_v<QORDftContextualMenuInfosAdapt, C>)
    return sizeof(QORDftContextualMenuInfosAdapt);
  else if constexpr (std::is_base_of_v<QORViewEditPropertiesAdapt, C>)
    return sizeof(QORViewEditPropertiesAdapt);
  else
    return sizeof(I);
}

template <class C, class I>
constexpr ModuleClass ClassOf(const char* name, const char* interfaceName, const IID* iid,
                              int typeOfClass, const char* lateType) {
  return {name,        interfaceName,     iid,           lateType,
          typeOfClass, &C::MetaObject,    &C::ClassName, &C::CreateItself,
          sizeof(C),   BaseSizeOf<C, I>()};
}

// The classes of QORDfuKEVUIClasses.def, in its order. Not constexpr: an
// identifier imported from a DLL has no address until load.
#define QOR_KEV_TOOLTIP_ITEM(klass, interface, creation, tieInterface, tieCreation)        \
  ClassOf<klass, interface>(#klass, #interface, &IID_##interface, QOR_TYPE_IMPLEMENTATION, \
                            "QORNull"),
#define QOR_KEV_EXTENSION(lateType, interface, klass, creation)                            \
  ClassOf<klass, interface>(#klass, #interface, &IID_##interface, QOR_TYPE_DATA_EXTENSION, \
                            #lateType),
inline const ModuleClass kModuleClasses[] = {
#include "QORDfuKEVUIClasses.def"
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
