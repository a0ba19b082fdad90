// The interface dictionary. Lookups are keyed by the interned type key of a
// meta object and the interface identifier, so that finding an extension
// makes no string and allocates nothing.
#include "QORDictionary.h"
#include "QORStandIn.h"
#include "QORStandInInternal.h"

#include <unordered_map>
#include <vector>

namespace {

struct Key {
  const void* type;
  IID iid;
  bool operator==(const Key& o) const { return type == o.type && iid == o.iid; }
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    uint64_t tail = 0;
    std::memcpy(&tail, k.iid.Data4, sizeof tail);
    size_t h = reinterpret_cast<uintptr_t>(k.type) >> 4;
    h ^= (static_cast<size_t>(k.iid.Data1) << 1) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= tail + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
  }
};

struct Dictionary {
  std::unordered_map<Key, QORCreateFunction, KeyHash> extensions;
  std::unordered_map<Key, QORMetaClass*, KeyHash> interfaces;  // type unused: null
  std::vector<QORStandIn::Registration> registrations;
};

Dictionary& TheDictionary() {
  static auto* dictionary = new Dictionary;  // never destroyed: lives as long as the process
  return *dictionary;
}

void File(QORMetaClass* classMeta, QORMetaClass* interfaceMeta, QORCreateFunction create) {
  if (!classMeta || !interfaceMeta || !create) return;
  TheDictionary().extensions.emplace(Key{classMeta->DictionaryKey(), interfaceMeta->GetClassId()},
                                     create);
}

}  // namespace

namespace QORStandIn {

void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create) {
  TheDictionary().extensions.emplace(
      Key{DictionaryKeyFor(lateType), interfaceMeta->GetClassId()}, create);
}

QORCreateFunction FindExtension(const void* key, const IID& iid) {
  const auto& extensions = TheDictionary().extensions;
  auto it = extensions.find(Key{key, iid});
  return it == extensions.end() ? nullptr : it->second;
}

QORMetaClass* FindInterfaceMeta(const IID& iid) {
  const auto& interfaces = TheDictionary().interfaces;
  auto it = interfaces.find(Key{nullptr, iid});
  return it == interfaces.end() ? nullptr : it->second;
}

const std::vector<Registration>& Registrations() { return TheDictionary().registrations; }

}  // namespace QORStandIn

QORFillDictionary::QORFillDictionary(QORMetaClass* classMeta, QORMetaClass* interfaceMeta,
                                     QORCreateFunction create, void*, int) {
  File(classMeta, interfaceMeta, create);
  TheDictionary().registrations.push_back({classMeta, interfaceMeta, create, nullptr});
}

QORFillDictionary::QORFillDictionary(const IID& iid, const CLSID&, QORMetaClass* meta, void*) {
  if (meta) TheDictionary().interfaces.emplace(Key{nullptr, iid}, meta);
  TheDictionary().registrations.push_back({meta, nullptr, nullptr, &iid});
}

void AddDictionary(const IID* iid, const CLSID*, const char*, const char*, void*,
                   QORMetaClass* meta, void*, void*, int, int, int, void*) {
  if (iid && meta) TheDictionary().interfaces.emplace(Key{nullptr, *iid}, meta);
}

IUnknown* ToCreateBOA(QORBaseUnknown* object, QORBaseUnknown*, QORMetaClass* classMeta,
                      const IID& iid, QORCreateItselfFunction createItself) {
  if (QORStandIn::FaultShouldFail("ToCreateBOA")) return nullptr;
  if (!object || !classMeta || !createItself || !classMeta->Implements(iid)) return nullptr;
  QORBaseUnknown* extension = createItself();
  if (!extension) return nullptr;
  extension->SetImpl(object);
  return extension;
}
