// What the three tooltip-item classes do alike. Each class keeps the members
// that the platform and other modules reach by name (the library exports
// them class by class) and answers them from here; what each shows is its
// QORKEVTooltipTexts.
#ifndef QORKEVTooltipItem_h
#define QORKEVTooltipItem_h

#include "QORDictionary.h"
#include "QORI3DMTooltipItem.h"
#include "QORMetaClass.h"
#include "QORVar.h"

template <class Item>
class QORKEVTooltipItem {
 public:
  // The class's meta object, made on first use and kept in `cache`, the
  // class's own static.
  static QORMetaClass* MetaObject(QORMetaClass*& cache, const char* className) {
    if (!cache)
      cache = fct_RetrieveMetaObject(className, QOR_TYPE_IMPLEMENTATION,
                                     QORI3DMTooltipItem::MetaObject(), "QORNull",
                                     "DraftingKEVCommands", sizeof(Item));
    return cache;
  }

  // Body of the class's exported creation function. The platform never makes
  // a tooltip item itself (Item::CreateItself answers null): other modules
  // construct them.
  static IUnknown* Create(QORBaseUnknown* object, QORBaseUnknown* second) {
    return ToCreateBOA(object, second, Item::MetaObject(), IID_QORI3DMTooltipItem,
                       &Item::CreateItself);
  }
};

namespace QORKEVTooltip {

// Whether the component is a requirement, which answers "QORIReqEntity" by
// name. The answer is let go at once.
inline bool IsRequirement(QORBaseUnknown& component) {
  const QORBaseUnknown_var entity =
      QORBaseUnknown_var::Adopt(component.QueryInterface("QORIReqEntity"));
  return entity.get() != nullptr;
}

}  // namespace QORKEVTooltip

#endif
