/*
 * Gives each interface listed in the .def file an IID constant and an accessor for its meta
 * object, which the first call builds and registers and later calls return unchanged.
 */
#include "QORKEVInterfaces.h"

#include "QORBaseUnknown.h"
#include "QORDictionary.h"

namespace QORKEVInterfaces {

namespace {

// Made on first use, filed under its name, and given its framework.
QORMetaClass* MakeMeta(const IID* iid, const char* name, const char* framework) {
  // Nothing here deletes it: the pointer goes to the dictionary and into the accessor's static.
  QORMetaClass* meta =
      new QORMetaClass(iid, name, QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_INTERFACE);
  AddDictionary(iid, &CLSID_QORMetaClass, name, "MetaObject", nullptr, meta, nullptr, nullptr, 1, 0,
                2, nullptr);
  meta->SetFWname(framework);
  return meta;
}

}  // namespace

// An entry named Foo yields IID_Foo and FooMeta(), and registers under the text "Foo"; the
// static's initializer runs once, even when first calls race.
#define QOR_KEV_INTERFACE(name, framework, d1, d2, d3, b0, b1, b2, b3, b4, b5, b6, b7) \
  const IID IID_##name = {d1, d2, d3, {b0, b1, b2, b3, b4, b5, b6, b7}};               \
  QORMetaClass* name##Meta() {                                                         \
    static QORMetaClass* const meta = MakeMeta(&IID_##name, #name, framework);         \
    return meta;                                                                       \
  }
#include "QORKEVInterfaces.def"

}  // namespace QORKEVInterfaces
