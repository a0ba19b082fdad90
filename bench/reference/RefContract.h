// A reference model of the object modeler's contract: every step the
// contract makes a platform and a module take for a request, and nothing
// more. Two shared libraries, as in the real setting: a platform
// (components of a late type, the dictionary keyed by late type and
// interface, the creation of a module's extension, the extensions' base, a
// list and a view interface of its own) and a module (an extension filed in
// the dictionary, the views' box). Where the contract says how an answer is
// given (an interface through an out-parameter, with a result code; an
// extension made by the module's creation function through the platform,
// handed the objects and the identifier the contract hands on; the
// extensions' base constructed and destroyed by the platform's own
// functions; a count answered by every AddRef and Release; a reference
// held by the caller's handle), the model gives it so. It
// checks nothing and keeps no ledger, so that its request is the least that
// the contract can cost across a library boundary; the benchmarks compare
// the real module and stand-in with it.
#ifndef RefContract_h
#define RefContract_h

#include "QORMath.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#define KEVREF_API __attribute__((visibility("default")))

namespace kevref {

struct InterfaceId {
  uint64_t high, low;
};
inline bool operator==(const InterfaceId& a, const InterfaceId& b) {
  return a.high == b.high && a.low == b.low;
}

// Result codes, as the contract's: negative for a failure.
using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kNoInterface = -2;

class Unknown {
 public:
  // Stores a new reference to the interface `iid` of the object in *out and
  // answers kOk, or stores null and answers kNoInterface.
  virtual Result Query(const InterfaceId& iid, void** out) = 0;
  // Each answers the count of references left, as the contract's do.
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~Unknown() = default;
};
constexpr InterfaceId kUnknownId{0, 0xC000000000000046ull};

// What the caller holds an answer in: one reference, released when it goes.
template <class I>
class Handle {
 public:
  Handle() = default;
  // The interface `iid` of `object`, or nothing.
  Handle(Unknown* object, const InterfaceId& iid) {
    void* answer = nullptr;
    if (object && object->Query(iid, &answer) < 0) answer = nullptr;
    _p = static_cast<I*>(answer);
  }
  Handle(Handle&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (_p) _p->Release();
  }
  I* operator->() const { return _p; }
  explicit operator bool() const { return _p != nullptr; }
  I* get() const { return _p; }
  // The out-parameter of a call that hands out a new reference.
  I** Receive() {
    if (I* old = std::exchange(_p, nullptr)) old->Release();
    return &_p;
  }

 private:
  I* _p = nullptr;
};

class Component;
// The module's creation function filed in the dictionary: the extension of
// `component` for one interface, or null. `second` is the contract's second
// object, null for an extension of data.
using CreateFunction = Unknown* (*)(Component* component, Unknown* second);

// A component of a late type, holding data its platform extensions read.
class KEVREF_API Component final : public Unknown {
 public:
  // A new component; the caller holds its one reference.
  static Component* Create(const char* lateType, const void* data = nullptr);

  // The base interface is the component's own; every other is looked up in
  // the dictionary under the component's late type.
  Result Query(const InterfaceId& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  const void* Data() const { return _data; }

 private:
  Component(const void* lateType, const void* data) : _lateType(lateType), _data(data) {}
  ~Component() = default;

  const void* _lateType;  // the dictionary's entry for it
  const void* _data;
  int _refs = 1;
};

// Files `create` as the maker of interface `iid` for components of a late type.
KEVREF_API void File(const char* lateType, const InterfaceId& iid, CreateFunction create);

// A filing made as the library loads, by constructing a static one.
struct Filing {
  Filing(const char* lateType, const InterfaceId& iid, CreateFunction create) {
    File(lateType, iid, create);
  }
};

// Base of every extension: bound to its component, on which it holds a
// reference, from its creation until its last release frees it.
class KEVREF_API Extension : public Unknown {
 public:
  // The platform heap; null on failure.
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

  // Its own interface, or the component's answer.
  Result Query(const InterfaceId& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  Component* GetImpl() const { return _component; }

 protected:
  // The platform's, as the contract's base constructor is: the module
  // constructs its extensions through a call into the platform.
  explicit Extension(const InterfaceId& iid);
  virtual ~Extension();

 private:
  friend Unknown* Bind(Extension* extension, Component* component);
  Component* _component = nullptr;
  const InterfaceId* _iid;
  int _refs = 1;
};

// A new, unbound extension of the module's, or null.
using MakeFunction = Extension* (*)();
// The round trip of a module's creation function through the platform,
// handed what the contract's is (the two objects received, the interface
// asked for, the maker): makes the extension with `make` and binds it to
// `component`; null when it could not be made. The extension is its
// interface, so nothing is looked up for `iid`.
KEVREF_API Unknown* CreateExtension(Component* component, Unknown* second, const InterfaceId& iid,
                                    MakeFunction make);

// An interface the module implements: one small operation, whose answer
// comes back in a handle (null here).
class ISheetAnswer : public Extension {
 public:
  static constexpr InterfaceId kId{0x5A3E0C11D4B74E2Aull, 0x9F10C3D2B1A40001ull};
  virtual Handle<Unknown> GetSheet() = 0;

 protected:
  ISheetAnswer() : Extension(kId) {}
};

// What a view component holds.
struct ViewData {
  QORMathPoint2D low, high;
  QORMathPlane plane;
};

// The platform's own interface of views, filed for the late type "QORTPSView".
class IView : public Extension {
 public:
  static constexpr InterfaceId kId{0x5A3E0C11D4B74E2Aull, 0x9F10C3D2B1A40002ull};
  virtual Result GetCorners(QORMathPoint2D& low, QORMathPoint2D& high) = 0;
  // A plane from the C heap, which the caller frees with std::free; null on failure.
  virtual Result GetPlane(QORMathPlane*& plane) = 0;

 protected:
  IView() : Extension(kId) {}
};

// The platform's list of components: each item handed out as a new reference.
class IList : public Unknown {
 public:
  virtual Result GetCount(size_t& count) = 0;
  virtual Result GetItem(size_t index, Unknown** item) = 0;

 protected:
  ~IList() = default;
};
// A new list of `count` components, which stay the caller's; the caller
// holds the list's one reference.
KEVREF_API IList* MakeList(Component* const* items, size_t count);

// The module's entry points.
struct Box {
  double xmin, xmax, ymin, ymax;
};
// The box of the views' corners and the extra points, all projected onto the
// plane of the first view: per view, its item received from the list, one
// request of its IView, its corners, one plane received and freed, and the
// projections.
KEVREF_API Box ViewsBox(IList& views, const QORMathPoint* points, size_t pointCount);

}  // namespace kevref

#endif
