// The interface dictionary. A meta object carries the key under which
// extensions are filed for objects of its class: the entry of its late type
// or class name, interned once. Each entry holds its own small table of
// interfaces, so that finding an extension makes no string, allocates
// nothing and costs a probe or two however many interfaces a late type has.
#include "QORDictionary.h"
#include "QORStandIn.h"
#include "QORStandInInternal.h"
#include "QORStandInGate.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct KeyHash {
  size_t operator()(const IID& iid) const {
    uint64_t head = 0, tail = 0;
    std::memcpy(&head, &iid, sizeof head);
    std::memcpy(&tail, iid.Data4, sizeof tail);
    const uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ull);
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

// What is filed under one late type or class name: an open-addressed table,
// a power of two in size and at most half full.
class KeyEntry {
 public:
  QORCreateFunction Find(const IID& iid) const {
    if (_slots.empty()) return nullptr;
    for (size_t i = KeyHash()(iid) & Mask();; i = (i + 1) & Mask()) {
      const Slot& slot = _slots[i];
      if (!slot.create) return nullptr;
      if (slot.iid == iid) return slot.create;
    }
  }
  // The first filing for an interface stands.
  void File(const IID& iid, QORCreateFunction create) {
    if (Find(iid)) return;
    if (2 * (_count + 1) > _slots.size()) Grow();
    Place(iid, create);
    ++_count;
  }

 private:
  struct Slot {
    IID iid;
    QORCreateFunction create;  // null: free
  };
  size_t Mask() const { return _slots.size() - 1; }
  void Place(const IID& iid, QORCreateFunction create) {
    size_t i = KeyHash()(iid) & Mask();
    while (_slots[i].create) i = (i + 1) & Mask();
    _slots[i] = {iid, create};
  }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
    for (const Slot& slot : old)
      if (slot.create) Place(slot.iid, slot.create);
  }
  std::vector<Slot> _slots;
  size_t _count = 0;
};

struct Dictionary {
  // Nodes of an unordered_map stay where they are, so their addresses are keys.
  std::unordered_map<std::string, KeyEntry> keys;
  std::unordered_map<IID, QORMetaClass*, KeyHash> interfaces;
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

const void* DictionaryKeyFor(const char* name) {
  return &TheDictionary().keys[name ? name : ""];
}

void RegisterPlatformExtension(const char* lateType, QORMetaClass* interfaceMeta,
                               QORCreateFunction create) {
  if (create) EntryOf(DictionaryKeyFor(lateType)).File(interfaceMeta->GetClassId(), create);
}

QORCreateFunction FindExtension(const void* key, const IID& iid) {
  return key ? EntryOf(key).Find(iid) : nullptr;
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

IUnknown* ToCreateBOA(QORBaseUnknown* object, QORBaseUnknown* second, QORMetaClass* classMeta,
                      const IID& iid, QORCreateItselfFunction createItself) {
  if (QORStandInGate::Fails("ToCreateBOA")) return nullptr;
  QORStandInGate::RecordArguments("ToCreateBOA", object, second, classMeta, iid, createItself);
  if (!object || !classMeta || !createItself || !classMeta->Implements(iid)) return nullptr;
  QORBaseUnknown* extension = createItself();
  if (!extension) return nullptr;
  extension->SetImpl(object);
  return extension;
}
