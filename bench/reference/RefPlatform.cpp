// The reference model's platform: components, the dictionary, the
// extensions' base and the view interface of its own.
#include "RefContract.h"

#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace kevref {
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
  explicit View(Component* component) : IView(component) {}

  void GetCorners(QORMathPoint2D& low, QORMathPoint2D& high) override {
    low = Data().low;
    high = Data().high;
  }
  QORMathPlane* GetPlane() override {
    void* memory = std::malloc(sizeof(QORMathPlane));
    return memory ? ::new (memory) QORMathPlane(Data().plane) : nullptr;
  }

 private:
  const ViewData& Data() const { return *static_cast<const ViewData*>(GetImpl()->Data()); }
};

Unknown* CreateView(Component* component) { return new View(component); }

const Filing kViewFiled{"QORTPSView", IView::kId, &CreateView};

}  // namespace

Component* Component::Create(const char* lateType, const void* data) {
  return new Component(&LateTypeNamed(lateType), data);
}

Unknown* Component::Query(const InterfaceId& iid) {
  if (iid == kUnknownId) {
    AddRef();
    return this;
  }
  // Nothing is cached: each request runs the maker again and yields a new extension, whose one
  // reference belongs to the caller.
  const CreateFunction create = EntryOf(_lateType).Find(iid);
  return create ? create(this) : nullptr;
}

void Component::AddRef() { ++_refs; }

void Component::Release() {
  if (--_refs == 0) delete this;
}

void File(const char* lateType, const InterfaceId& iid, CreateFunction create) {
  if (create) LateTypeNamed(lateType).File(iid, create);
}

// Being noexcept, a null result makes the new expression skip the constructor and yield null, so a
// failed allocation reaches the caller of Query as null.
void* Extension::operator new(size_t size) noexcept { return std::malloc(size); }
void Extension::operator delete(void* p) { std::free(p); }

// Keeps the address of `iid`, not a copy, so the argument must outlive the extension, as the
// static kId members do.
Extension::Extension(Component* component, const InterfaceId& iid)
    : _component(component), _iid(&iid) {
  _component->AddRef();
}

// May delete the component, when the extension held the last reference to it.
Extension::~Extension() { _component->Release(); }

Unknown* Extension::Query(const InterfaceId& iid) {
  if (iid == *_iid) {
    AddRef();
    return this;
  }
  return _component->Query(iid);
}

void Extension::AddRef() { ++_refs; }

void Extension::Release() {
  if (--_refs == 0) delete this;
}

}  // namespace kevref
