// The interface dictionary. A meta object carries the key under which
// extensions are filed for objects of its class: the entry of its late type
// or class name, interned once. Each entry holds its own few rows, scanned in
// order, so that finding an extension hashes nothing, makes no string and
// allocates nothing.
#include "QORDictionary.h"
#include "QORStandIn.h"
#include "QORStandInInternal.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct KeyHash {
  size_t operator()(const IID& iid) const {
    uint64_t head = 0, tail = 0;
    std::memcpy(&head, &iid, sizeof head);
    std::memcpy(&tail, iid.Data4, sizeof tail);
    return static_cast<size_t>(head ^ (tail * 0x9E3779B97F4A7C15ull));
  }
};

// What is filed under one late type or class name.
struct KeyEntry {
  struct Row {
    IID iid;
    QORCreateFunction create;
  };
  std::vector<Row> rows;
};

struct Dictionary {
  // Nodes of an unordered_map stay where they are, so their addresses are keys.
  std::unordered_map<std::string, KeyEntry> keys;
  std::unordered_map<IID, QORMetaClass*, KeyHash> interfaces;
  std::vector<QORStandIn::Registration> registrations;
};

Dictionary& TheDictionary() {
  static auto* dictionary = new Dictionary;  // never destroyed: lives as long as the process
  return *dictionary;
}

// The entry behind a key that DictionaryKeyFor handed out.
KeyEntry& EntryOf(const void* key) { return *static_cast<KeyEntry*>(const_cast<void*>(key)); }

// The first filing for a (key, interface) pair stands.
void FileUnder(const void* key, const IID& iid, QORCreateFunction create) {
  auto& rows = EntryOf(key).rows;
  for (const KeyEntry::Row& row : rows)
    if (row.iid == iid) return;
  rows.push_back({iid, create});
}

void File(QORMetaClass* classMeta, QORMetaClass* interfaceMeta, QORCreateFunction create) {
  if (!classMeta || !interfaceMeta || !create) return;
  FileUnder(classMeta->DictionaryKey(), interfaceMeta->GetClassId(), create);
}

}  // namespace

namespace QORStandIn {

const void* DictionaryKeyFor(const char* name) {
  return &TheDictionary().keys[name ? name : ""];
}

void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create) {
  FileUnder(DictionaryKeyFor(lateType), interfaceMeta->GetClassId(), create);
}

QORCreateFunction FindExtension(const void* key, const IID& iid) {
  if (!key) return nullptr;
  for (const KeyEntry::Row& row : EntryOf(key).rows)
    if (row.iid == iid) return row.create;
  return nullptr;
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

IUnknown* ToCreateBOA(QORBaseUnknown* object, QORBaseUnknown*, QORMetaClass* classMeta,
                      const IID& iid, QORCreateItselfFunction createItself) {
  if (QORStandIn::FaultShouldFail("ToCreateBOA")) return nullptr;
  if (!object || !classMeta || !createItself || !classMeta->Implements(iid)) return nullptr;
  QORBaseUnknown* extension = createItself();
  if (!extension) return nullptr;
  extension->SetImpl(object);
  return extension;
}
