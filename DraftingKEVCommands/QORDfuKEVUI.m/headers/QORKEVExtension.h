// Class metadata and creation shared by the module's data extensions.
//
// Derived names itself (kClassName) and the late type it extends (kLateType);
// Interface is the interface it implements, Base the class it derives from
// (the interface itself or a platform adapter). The template adds no data,
// so an extension is exactly the size of its base.
#ifndef QORKEVExtension_h
#define QORKEVExtension_h

#include "QORDictionary.h"
#include "QORMetaClass.h"

template <class Derived, class Interface, class Base = Interface>
class QORKEVExtension : public Base {
 public:
  static QORMetaClass* MetaObject() { return s_meta ? s_meta : RetrieveMetaObject(); }
  static const char* ClassName() { return MetaObject()->GetName(); }
  // A new, unbound instance, or null when the platform cannot allocate it.
  static QORBaseUnknown* CreateItself() { return new Derived; }
  // Body of the class's exported creation function.
  static IUnknown* Create(QORBaseUnknown* object, QORBaseUnknown* second) {
    return ToCreateBOA(object, second, MetaObject(), Interface::InterfaceId(), &CreateItself);
  }

  ~QORKEVExtension() override = default;
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* name) const override { return MetaObject()->IsAKindOf(name); }

 private:
  // Apart from MetaObject, which every creation calls and which finds the
  // meta object made at all but the first: inlined there, this call would
  // have each creation keep its arguments safe around it.
  [[gnu::noinline, gnu::cold]] static QORMetaClass* RetrieveMetaObject() {
    s_meta = fct_RetrieveMetaObject(Derived::kClassName, QOR_TYPE_DATA_EXTENSION,
                                    Interface::MetaObject(), Derived::kLateType,
                                    "DraftingKEVCommands", sizeof(Derived));
    return s_meta;
  }
  static inline QORMetaClass* s_meta = nullptr;
};

#endif
