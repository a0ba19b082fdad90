// The reference model's platform: components, the dictionary, the
// extensions' base and the view interface of its own.
#include "RefContract.h"

#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace kevref {

// Binds a new extension to its component; answers it, or null for none.
Unknown* Bind(Extension* extension, Component* component);

namespace {

// What is filed under one late type: an open-addressed table of the
// interfaces, a power of two in size and at most half full.
class LateType {
 public:
  // Probes linearly from the hashed slot and stops at the interface or at a free slot, whose null
  // `create` is the answer for "not filed". The loop has no other end, so it relies on the table
  // always keeping a free slot.
  CreateFunction Find(const InterfaceId& iid) const {
    for (size_t i = Hash(iid) & _mask;; i = (i + 1) & _mask) {
      const Slot& slot = _slots[i];
      if (!slot.create || slot.iid == iid) return slot.create;
    }
  }
  void File(const InterfaceId& iid, CreateFunction create) {
    // The first filing of an interface wins; a later one is ignored and not counted.
    if (Find(iid)) return;
    // Grows before placing: with 8 slots the fourth filing still fits (2 * 4 = 8), and the fifth
    // (10 > 8) doubles the table to 16.
    if (2 * (++_count) > _slots.size()) Grow();
    Place(iid, create);
  }

 private:
  struct Slot {
    InterfaceId iid;
    CreateFunction create;  // null: free
  };
  static size_t Hash(const InterfaceId& iid) {
    return static_cast<size_t>(iid.low ^ (iid.high >> 7));
  }
  void Place(const InterfaceId& iid, CreateFunction create) {
    size_t i = Hash(iid) & _mask;
    while (_slots[i].create) i = (i + 1) & _mask;
    _slots[i] = {iid, create};
  }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(2 * old.size(), Slot{});
    // Must be set before the entries are placed again, since Place takes each one's new slot from
    // the mask.
    _mask = _slots.size() - 1;
    for (const Slot& slot : old)
      if (slot.create) Place(slot.iid, slot.create);
  }
  std::vector<Slot> _slots = std::vector<Slot>(8);
  size_t _mask = 7;
  size_t _count = 0;
};

// Never destroyed: components may outlive the static destructors.
LateType& LateTypeNamed(const char* name) {
  // Made on first use, so static filings can call this whatever order they are constructed in. A
  // map's nodes never move, which keeps the entry address held by each component valid as more
  // late types are added.
  static auto* types = new std::map<std::string, LateType>;
  return (*types)[name];
}

const LateType& EntryOf(const void* lateType) { return *static_cast<const LateType*>(lateType); }

class View final : public IView {
 public:
  Result GetCorners(QORMathPoint2D& low, QORMathPoint2D& high) override {
    low = Data().low;
    high = Data().high;
    return kOk;
  }
  Result GetPlane(QORMathPlane*& plane) override {
    void* memory = std::malloc(sizeof(QORMathPlane));
    plane = memory ? ::new (memory) QORMathPlane(Data().plane) : nullptr;
    return plane ? kOk : kNoInterface;
  }

 private:
  const ViewData& Data() const { return *static_cast<const ViewData*>(GetImpl()->Data()); }
};

// The platform's own extension is made by the platform: no round trip.
Unknown* CreateView(Component* component, Unknown*) { return Bind(new View, component); }

const Filing kViewFiled{"QORTPSView", IView::kId, &CreateView};

class List final : public IList {
 public:
  List(Component* const* items, size_t count) : _items(items), _count(count) {}
  Result Query(const InterfaceId& iid, void** out) override {
    *out = iid == kUnknownId ? this : nullptr;
    if (!*out) return kNoInterface;
    AddRef();
    return kOk;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++_refs); }
  uint32_t Release() override {
    if (--_refs > 0) return static_cast<uint32_t>(_refs);
    delete this;
    return 0;
  }
  Result GetCount(size_t& count) override {
    count = _count;
    return kOk;
  }
  Result GetItem(size_t index, Unknown** item) override {
    *item = index < _count ? _items[index] : nullptr;
    if (!*item) return kNoInterface;
    (*item)->AddRef();
    return kOk;
  }

 private:
  ~List() = default;
  Component* const* _items;
  size_t _count;
  int _refs = 1;
};

}  // namespace

Component* Component::Create(const char* lateType, const void* data) {
  return new Component(&LateTypeNamed(lateType), data);
}

Result Component::Query(const InterfaceId& iid, void** out) {
  *out = nullptr;
  if (iid == kUnknownId) {
    AddRef();
    *out = this;
    return kOk;
  }
  const CreateFunction create = EntryOf(_lateType).Find(iid);
  *out = create ? create(this, nullptr) : nullptr;
  return *out ? kOk : kNoInterface;
}

uint32_t Component::AddRef() { return static_cast<uint32_t>(++_refs); }

uint32_t Component::Release() {
  if (--_refs > 0) return static_cast<uint32_t>(_refs);
  delete this;
  return 0;
}

void File(const char* lateType, const InterfaceId& iid, CreateFunction create) {
  if (create) LateTypeNamed(lateType).File(iid, create);
}

IList* MakeList(Component* const* items, size_t count) { return new List(items, count); }

Unknown* Bind(Extension* extension, Component* component) {
  if (!extension) return nullptr;
  extension->_component = component;
  component->AddRef();
  return extension;
}

Unknown* CreateExtension(Component* component, Unknown*, const InterfaceId&, MakeFunction make) {
  return Bind(make(), component);
}

// Being noexcept, a null result makes the new expression skip the constructor and yield null, so a
// failed allocation reaches the caller of Query as null.
void* Extension::operator new(size_t size) noexcept { return std::malloc(size); }
void Extension::operator delete(void* p) { std::free(p); }

Extension::Extension(const InterfaceId& iid) : _iid(&iid) {}

// May delete the component, when the extension held the last reference to it.
Extension::~Extension() { _component->Release(); }

Result Extension::Query(const InterfaceId& iid, void** out) {
  if (iid == *_iid) {
    AddRef();
    *out = this;
    return kOk;
  }
  return _component->Query(iid, out);
}

uint32_t Extension::AddRef() { return static_cast<uint32_t>(++_refs); }

uint32_t Extension::Release() {
  if (--_refs > 0) return static_cast<uint32_t>(_refs);
  delete this;
  return 0;
}

}  // namespace kevref
