// Reference-holding handles.
//
// A handle made from a pointer of its own type adds a reference. A handle made
// from any other object casts it: it asks the object for the handle's
// interface and holds the answer, or nothing when the object lacks it. Using
// a null handle calls ThrowErrorNullVar first.
#ifndef QORVar_h
#define QORVar_h

#include "QORBaseUnknown.h"

#include <utility>

// Called before a null handle would be dereferenced; does not return.
[[noreturn]] QOR_PLATFORM_API void ThrowErrorNullVar();

class QOR_PLATFORM_API QORBaseUnknown_var {
 public:
  QORBaseUnknown_var() = default;
  QORBaseUnknown_var(std::nullptr_t) {}
  QORBaseUnknown_var(QORBaseUnknown* p) : _p(p) { Acquire(_p); }
  QORBaseUnknown_var(const QORBaseUnknown_var& o) : _p(o._p) { Acquire(_p); }
  QORBaseUnknown_var(QORBaseUnknown_var&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  ~QORBaseUnknown_var() { Drop(_p); }

  QORBaseUnknown_var& operator=(QORBaseUnknown* p) {
    Acquire(p);  // before the release, so that h = h and h = h->Child() are safe
    Drop(std::exchange(_p, p));
    return *this;
  }
  QORBaseUnknown_var& operator=(const QORBaseUnknown_var& o) { return *this = o._p; }
  QORBaseUnknown_var& operator=(QORBaseUnknown_var&& o) noexcept {
    if (this != &o) Drop(std::exchange(_p, std::exchange(o._p, nullptr)));
    return *this;
  }

  QORBaseUnknown* operator->() const { return Checked(); }
  QORBaseUnknown& operator*() const { return *Checked(); }
  operator QORBaseUnknown*() const { return _p; }
  int operator!() const { return _p == nullptr; }
  QORBaseUnknown* get() const { return _p; }

  // Holds `object`'s interface `iid`, or nothing when it has none.
  void CastTo(IUnknown* object, const GUID& iid) {
    void* answer = nullptr;
    if (object && object->QueryInterface(iid, &answer) < 0) answer = nullptr;
    Drop(std::exchange(_p, static_cast<QORBaseUnknown*>(answer)));
  }

 private:
  static void Acquire(QORBaseUnknown* p) { if (p) p->AddRef(); }
  static void Drop(QORBaseUnknown* p) { if (p) p->Release(); }
  QORBaseUnknown* Checked() const {
    if (!_p) ThrowErrorNullVar();
    return _p;
  }
  QORBaseUnknown* _p = nullptr;
};

// Typed handle for interface I, which names its identifier with I::InterfaceId().
template <class I>
class QORTypedVar {
 public:
  QORTypedVar() = default;
  QORTypedVar(std::nullptr_t) {}
  QORTypedVar(I* p) : _p(p) { if (_p) _p->AddRef(); }
  QORTypedVar(QORBaseUnknown* p) { __CastTo(p); }
  QORTypedVar(const QORBaseUnknown_var& o) { __CastTo(o.get()); }
  QORTypedVar(const QORTypedVar& o) : _p(o._p) { if (_p) _p->AddRef(); }
  QORTypedVar(QORTypedVar&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  template <class J>
  QORTypedVar(const QORTypedVar<J>& o) { __CastTo(o.get()); }
  ~QORTypedVar() { if (_p) _p->Release(); }

  QORTypedVar& operator=(const QORTypedVar& o) { return Reset(o._p); }
  QORTypedVar& operator=(QORTypedVar&& o) noexcept {
    if (this != &o) {
      I* old = std::exchange(_p, std::exchange(o._p, nullptr));
      if (old) old->Release();
    }
    return *this;
  }
  QORTypedVar& operator=(I* p) { return Reset(p); }
  QORTypedVar& operator=(QORBaseUnknown* p) {
    QORTypedVar cast(p);
    return *this = std::move(cast);
  }
  QORTypedVar& operator=(const QORBaseUnknown_var& o) { return *this = o.get(); }

  I* operator->() const { return Checked(); }
  I& operator*() const { return *Checked(); }
  operator I*() const { return _p; }
  int operator!() const { return _p == nullptr; }
  I* get() const { return _p; }

  void __CastTo(IUnknown* object) { CastTo(object, I::InterfaceId()); }
  void CastTo(IUnknown* object, const GUID& iid) {
    void* answer = nullptr;
    if (object && object->QueryInterface(iid, &answer) < 0) answer = nullptr;
    I* old = std::exchange(_p, static_cast<I*>(answer));
    if (old) old->Release();
  }

 private:
  QORTypedVar& Reset(I* p) {
    if (p) p->AddRef();
    I* old = std::exchange(_p, p);
    if (old) old->Release();
    return *this;
  }
  I* Checked() const {
    if (!_p) ThrowErrorNullVar();
    return _p;
  }
  I* _p = nullptr;
};

#endif
