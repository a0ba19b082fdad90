// The interface dictionary. A meta object carries the key under which
// extensions are filed for objects of its class: the entry of its late type
// or class name, interned once. Each entry holds its own small table of
// interfaces, so that finding an extension makes no string, allocates
// nothing and costs a probe or two however many interfaces a late type has.
#include "QORDictionary.h"
#include "QORStandIn.h"
#include "QORStandInInternal.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"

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

const void* DictionaryKeyFor(const char* name) {
  return &TheDictionary().keys[name ? name : ""];
}

void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create) {
  if (create) EntryOf(DictionaryKeyFor(lateType)).File(interfaceMeta->GetClassId(), create);
}

QORMetaClass* FindInterfaceMeta(const IID& iid) {
  const auto& interfaces = TheDictionary().interfaces;
  auto it = interfaces.find(iid);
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
  if (meta) TheDictionary().interfaces.emplace(iid, meta);
  TheDictionary().registrations.push_back({meta, nullptr, nullptr, &iid});
}

void AddDictionary(const IID* iid, const CLSID*, const char*, const char*, void*,
                   QORMetaClass* meta, void*, void*, int, int, int, void*) {
  if (iid && meta) TheDictionary().interfaces.emplace(*iid, meta);
}
