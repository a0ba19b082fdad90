// The dictionary's table of one late type or class name, and the lookups a
// query makes on its way: inline, since every request passes here once.
// Internal to the platform library.
#ifndef QORStandInDictionary_h
#define QORStandInDictionary_h

#include "QORDictionary.h"
#include "QORMetaClass.h"

#include <cstring>
#include <vector>

namespace QORStandIn {

// Identifiers differ most in their first and last bytes: both halves are
// folded and multiplied, and the table takes the product's top bits, where
// every bit of the identifier has reached.
inline uint64_t MixIid(const IID& iid) {
  uint64_t head = 0, tail = 0;
  std::memcpy(&head, &iid, sizeof head);
  std::memcpy(&tail, iid.Data4, sizeof tail);
  return (head ^ tail) * 0x9E3779B97F4A7C15ull;
}

struct IidHash {
  size_t operator()(const IID& iid) const { return static_cast<size_t>(MixIid(iid) >> 32); }
};

// What is filed under one late type or class name: an open-addressed table,
// a power of two in size and at most half full.
class KeyEntry {
 public:
  QORCreateFunction Find(const IID& iid) const {
    if (_count == 0) return nullptr;
    for (size_t i = Home(iid);; i = (i + 1) & _mask) {
      const Slot& slot = _slots[i];
      if (!slot.create || slot.iid == iid) return slot.create;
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
  size_t Home(const IID& iid) const { return static_cast<size_t>(MixIid(iid) >> _shift); }
  void Place(const IID& iid, QORCreateFunction create) {
    size_t i = Home(iid);
    while (_slots[i].create) i = (i + 1) & _mask;
    _slots[i] = {iid, create};
  }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
    _mask = _slots.size() - 1;
    _shift = 64;
    for (size_t size = _slots.size(); size > 1; size /= 2) --_shift;
    for (const Slot& slot : old)
      if (slot.create) Place(slot.iid, slot.create);
  }
  std::vector<Slot> _slots;
  size_t _mask = 0;
  unsigned _shift = 64;  // 64 - log2 of the table's size
  size_t _count = 0;
};

// The dictionary's creation function for (key, iid), or null; the key is
// one that DictionaryKeyFor handed out.
inline QORCreateFunction FindExtension(const void* key, const IID& iid) {
  return key ? static_cast<const KeyEntry*>(key)->Find(iid) : nullptr;
}

// Whether the class or one of its bases is the interface `iid`.
inline bool Implements(const QORMetaClass* meta, const IID& iid) {
  for (const QORMetaClass* m = meta; m; m = m->GetBase())
    if (m->GetClassId() == iid) return true;
  return false;
}

// What an object answers for `iid` once its own checks are made: itself
// when the interface is its own (IUnknown, or one its class implements),
// else a new extension filed under its class's dictionary key, else nothing.
inline HRESULT AnswerOwnInterface(QORBaseUnknown* object, bool own, const void* key, const IID& iid,
                                  void** out) {
  if (own) {
    object->AddRef();
    *out = object;
    return S_OK;
  }
  const QORCreateFunction create = FindExtension(key, iid);
  IUnknown* answer = create ? create(object, nullptr) : nullptr;
  if (!answer) return E_NOINTERFACE;
  *out = answer;
  return S_OK;
}

}  // namespace QORStandIn

#endif
