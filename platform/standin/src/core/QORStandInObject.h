// Base of the objects that the stand-in's services hand out (files,
// identificators, values, services): reference-counted platform objects
// that extend no component. Made with QORStandInNewObject.
#ifndef QORStandInObject_h
#define QORStandInObject_h

#include "QORMetaClass.h"
#include "QORStandInInternal.h"

template <class Derived, class Interface>
class QORStandInObject : public Interface {
 public:
  // Not "QORStandIn": QORModelOf must never take these for components.
  static QORMetaClass* MetaObject() {
    static QORMetaClass* meta =
        fct_RetrieveMetaObject(Derived::kClassName, QOR_TYPE_IMPLEMENTATION,
                               Interface::MetaObject(), "", "QORStandInServices", sizeof(Derived));
    return meta;
  }
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // `object` as this class, when it is one of ours; else null.
  static Derived* Of(QORBaseUnknown* object) {
    return object && object->GetMetaObject() == MetaObject() ? static_cast<Derived*>(object)
                                                             : nullptr;
  }
};

#endif
