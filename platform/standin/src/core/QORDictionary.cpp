// The interface dictionary. A meta object carries the key under which
// extensions are filed for objects of its class: the entry of its late type
// or class name, interned once. Each entry holds its own small table of
// interfaces, so that finding an extension makes no string, allocates
// nothing and costs a probe or two however many interfaces a late type has.
#include "QORDictionary.h"
#include "QORStandIn.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using QORStandIn::KeyEntry;

struct Dictionary {
  // Nodes of an unordered_map stay where they are, so their addresses are keys.
  std::unordered_map<std::string, KeyEntry> keys;
  std::unordered_map<IID, QORMetaClass*, QORStandIn::IidHash> interfaces;
  std::vector<QORStandIn::Registration> registrations;
  std::vector<QORStandIn::DictionaryAddition> additions;
};

Dictionary& TheDictionary() {
  static auto* dictionary = new Dictionary;  // never destroyed: lives as long as the process
  return *dictionary;
}

// The entry behind a key that DictionaryKeyFor handed out.
KeyEntry& EntryOf(const void* key) { return *static_cast<KeyEntry*>(const_cast<void*>(key)); }

void File(QORMetaClass* classMeta, QORMetaClass* interfaceMeta, QORCreateFunction create) {
  if (!classMeta || !interfaceMeta || !create) return;
  EntryOf(classMeta->DictionaryKey()).File(interfaceMeta->GetClassId(), create);
}

}  // namespace

namespace QORStandIn {

const void* DictionaryKeyFor(const char* name) { return &TheDictionary().keys[name ? name : ""]; }

void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create, QORModelCreateFunction forModel) {
  if (create)
    EntryOf(DictionaryKeyFor(lateType)).File(interfaceMeta->GetClassId(), create, forModel);
}

QORMetaClass* FindInterfaceMeta(const IID& iid) {
  const auto& interfaces = TheDictionary().interfaces;
  auto it = interfaces.find(iid);
  return it == interfaces.end() ? nullptr : it->second;
}

const std::vector<Registration>& Registrations() { return TheDictionary().registrations; }
const std::vector<DictionaryAddition>& DictionaryAdditions() { return TheDictionary().additions; }

}  // namespace QORStandIn

QORFillDictionary::QORFillDictionary(QORMetaClass* classMeta, QORMetaClass* interfaceMeta,
                                     QORCreateFunction create, void* reserved, int mode) {
  File(classMeta, interfaceMeta, create);
  TheDictionary().registrations.push_back(
      {classMeta, interfaceMeta, create, nullptr, reserved, mode, CLSID{}});
}

QORFillDictionary::QORFillDictionary(const IID& iid, const CLSID& kind, QORMetaClass* meta,
                                     void* reserved) {
  if (meta) TheDictionary().interfaces.emplace(iid, meta);
  TheDictionary().registrations.push_back({meta, nullptr, nullptr, &iid, reserved, 0, kind});
}

void AddDictionary(const IID* iid, const CLSID* kind, const char* name, const char* function,
                   void* a, QORMetaClass* meta, void* b, void* c, int d, int e, int f, void* g) {
  if (iid && meta) TheDictionary().interfaces.emplace(*iid, meta);
  TheDictionary().additions.push_back(
      {iid, kind, name ? name : "", function ? function : "", a, meta, b, c, d, e, f, g});
}
