// The dictionary's table of one late type or class name, and the lookups a
// query makes on its way: inline, since every request passes here once.
// Internal to the platform library.
#ifndef QORStandInDictionary_h
#define QORStandInDictionary_h

#include "QORDictionary.h"
#include "QORMetaClass.h"

#include <cstring>
#include <vector>

class QORModelObject;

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

// The platform's own extension made for a component of its model, or null:
// the component is known to be one, so nothing is asked of it first.
using QORModelCreateFunction = IUnknown* (*)(QORModelObject& model);

// What is filed under one late type or class name: an open-addressed table,
// a power of two in size and at most half full. A late type of the model
// files its components' own interfaces here too, so that a component's
// query is one lookup; an identifier is matched by its address before its
// contents, since a caller passes the one its interface names, the same
// object the filing was made with.
class KeyEntry {
 public:
  struct Slot {
    const IID* address;  // null: free
    IID iid;
    QORCreateFunction create;  // the dictionary's, or null
    // The platform's own for its model, or null; for the component's own
    // interfaces, what answers the component itself.
    QORModelCreateFunction forModel;
    bool own;  // the component's own interface
  };

  // The slot of `iid`, or null.
  const Slot* Lookup(const IID& iid) const { return _count == 0 ? nullptr : Probe(iid); }
  // The same in a table known to hold a filing, as a late type of the model
  // holds its components' own interfaces from the start.
  const Slot* Probe(const IID& iid) const {
    for (size_t i = Home(iid);; i = (i + 1) & _mask) {
      const Slot& slot = _slots[i];
      if (slot.address == &iid) return &slot;
      if (!slot.address) return nullptr;
      if (slot.iid == iid) return &slot;
    }
  }
  QORCreateFunction Find(const IID& iid) const {
    const Slot* slot = Lookup(iid);
    return slot ? slot->create : nullptr;
  }
  // The first filing for an interface stands; a component of the model
  // answers its own interfaces itself all the same.
  void File(const IID& iid, QORCreateFunction create, QORModelCreateFunction forModel = nullptr) {
    Slot& slot = Place(iid);
    if (slot.create) return;
    slot.create = create;
    if (!slot.own) slot.forModel = forModel;
  }
  // The interface is a component's own: `itself` answers the component.
  void FileOwn(const IID& iid, QORModelCreateFunction itself) {
    Slot& slot = Place(iid);
    slot.own = true;
    slot.forModel = itself;
  }
  // The meta object of the model's components of this late type, or null.
  QORMetaClass* ModelMeta() const { return _modelMeta; }
  void SetModelMeta(QORMetaClass* meta) { _modelMeta = meta; }

 private:
  size_t Home(const IID& iid) const { return static_cast<size_t>(MixIid(iid) >> _shift); }
  // The slot of `iid`, made free of any filing when it had none.
  Slot& Place(const IID& iid) {
    if (const Slot* slot = Lookup(iid)) return const_cast<Slot&>(*slot);
    if (2 * (_count + 1) > _slots.size()) Grow();
    ++_count;
    return Claim(iid);
  }
  Slot& Claim(const IID& iid) {
    size_t i = Home(iid);
    while (_slots[i].address) i = (i + 1) & _mask;
    _slots[i] = Slot{&iid, iid, nullptr, nullptr, false};
    return _slots[i];
  }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
    _mask = _slots.size() - 1;
    _shift = 64;
    for (size_t size = _slots.size(); size > 1; size /= 2) --_shift;
    for (const Slot& slot : old)
      if (slot.address) {
        Slot& moved = Claim(*slot.address);
        moved = slot;
      }
  }
  std::vector<Slot> _slots;
  size_t _mask = 0;
  unsigned _shift = 64;  // 64 - log2 of the table's size
  size_t _count = 0;
  QORMetaClass* _modelMeta = nullptr;
};

// The dictionary's creation function for (key, iid), or null; the key is
// one that DictionaryKeyFor handed out.
inline QORCreateFunction FindExtension(const void* key, const IID& iid) {
  return key ? static_cast<const KeyEntry*>(key)->Find(iid) : nullptr;
}

// Whether the class or one of its bases is the interface `iid`: by address
// first, as the caller passes the identifier its interface names.
inline bool Implements(const QORMetaClass* meta, const IID& iid) {
  for (const QORMetaClass* m = meta; m; m = m->GetBase())
    if (&m->GetClassId() == &iid) return true;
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
