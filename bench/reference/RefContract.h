// A reference model of the object modeler's contract: what a request needs
// and nothing more. Two shared libraries, as in the real setting: a platform
// (components of a late type, the dictionary keyed by late type and
// interface, the extensions' base, its own view interface) and a module (an
// extension made through the dictionary, the views' box). It checks nothing
// and keeps no ledger, so that its request is the least one can cost across
// a library boundary; the benchmarks compare the real module with it.
#ifndef RefContract_h
#define RefContract_h

#include "QORMath.h"

#include <cstddef>
#include <cstdint>

#define KEVREF_API __attribute__((visibility("default")))

namespace kevref {

struct InterfaceId {
  uint64_t high, low;
};
inline bool operator==(const InterfaceId& a, const InterfaceId& b) {
  return a.high == b.high && a.low == b.low;
}

class Unknown {
 public:
  // A new reference to the interface `iid` of the object, or null.
  virtual Unknown* Query(const InterfaceId& iid) = 0;
  virtual void AddRef() = 0;
  virtual void Release() = 0;

 protected:
  ~Unknown() = default;
};
constexpr InterfaceId kUnknownId{0, 0xC000000000000046ull};

class Component;
// Makes the extension of `component` for one interface, or null.
using CreateFunction = Unknown* (*)(Component* component);

// A component of a late type, holding data its platform extensions read.
class KEVREF_API Component final : public Unknown {
 public:
  // A new component; the caller holds its one reference.
  static Component* Create(const char* lateType, const void* data = nullptr);

  // The base interface is the component's own; every other is looked up in
  // the dictionary under the component's late type.
  Unknown* Query(const InterfaceId& iid) override;
  void AddRef() override;
  void Release() override;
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
// reference, from construction until its last release frees it.
class KEVREF_API Extension : public Unknown {
 public:
  // The platform heap; null on failure.
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

  // Its own interface, or the component's answer.
  Unknown* Query(const InterfaceId& iid) override;
  void AddRef() override;
  void Release() override;
  Component* GetImpl() const { return _component; }

 protected:
  Extension(Component* component, const InterfaceId& iid);
  virtual ~Extension();

 private:
  Component* _component;
  const InterfaceId* _iid;
  int _refs = 1;
};

// An interface the module implements: one small operation.
class ISheetAnswer : public Extension {
 public:
  static constexpr InterfaceId kId{0x5A3E0C11D4B74E2Aull, 0x9F10C3D2B1A40001ull};
  virtual void* GetSheet() = 0;

 protected:
  explicit ISheetAnswer(Component* component) : Extension(component, kId) {}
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
  virtual void GetCorners(QORMathPoint2D& low, QORMathPoint2D& high) = 0;
  // A plane from the C heap, which the caller frees with std::free; null on failure.
  virtual QORMathPlane* GetPlane() = 0;

 protected:
  explicit IView(Component* component) : Extension(component, kId) {}
};

// The module's entry points.
struct Box {
  double xmin, xmax, ymin, ymax;
};
// The box of the views' corners and the extra points, all projected onto the
// plane of the first view: per view, one request of its IView, its corners,
// one plane received and freed, and the projections.
KEVREF_API Box ViewsBox(Component* const* views, size_t count, const QORMathPoint* points,
                        size_t pointCount);

}  // namespace kevref

#endif
