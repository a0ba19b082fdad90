// Reference-holding handles.
//
// A handle holds one reference and releases it when it lets go. How it comes
// to hold a reference is said at the call:
// - made or assigned from a pointer of its own type, it adds a reference;
// - QORTypedVar<I>::Adopt(p) (QORBaseUnknown_var::Adopt(p)) takes over a
//   reference that the caller already owns, adding none;
// - Receive() hands the handle to a call's out-parameter (I** or I*&, or
//   void**), which stores a new reference there; what the handle held before
//   is released first;
// - QORQuery<I>(object) asks the object for interface I and holds the
//   answer, or nothing when the object lacks it.
// Reset() lets the reference go at once; Detach() hands it to the caller.
// A handle can be copied (a new reference) and moved (the same one).
//
// Older callers also cast implicitly: a typed handle made or assigned from a
// QORBaseUnknown* of another static type, from a QORBaseUnknown_var or from a
// handle of another interface queries the object. That form stays for them;
// built with QOR_VAR_EXPLICIT_QUERY it is removed, so that code which must
// say every query (the module) cannot slip into it.
//
// Using a null handle calls ThrowErrorNullVar first.
#ifndef QORVar_h
#define QORVar_h

#include "QORBaseUnknown.h"

#include <utility>

// Called before a null handle would be dereferenced; does not return.
[[noreturn]] QOR_PLATFORM_API void ThrowErrorNullVar();

// What Receive() gives: converts to the out-parameter that a call fills, and
// stores a reference that the call handed out through void** in the handle
// once the call is over (at the end of the full expression).
template <class I, class Handle>
class QORReceiver {
 public:
  QORReceiver(const QORReceiver&) = delete;
  QORReceiver& operator=(const QORReceiver&) = delete;
  ~QORReceiver() {
    if (_answer) _handle.AdoptReceived(static_cast<I*>(_answer));
  }

  operator I**() && { return &_handle.Slot(); }
  operator I*&() && { return _handle.Slot(); }
  operator void**() && { return &_answer; }

 private:
  friend Handle;
  explicit QORReceiver(Handle& handle) : _handle(handle) {}
  Handle& _handle;
  void* _answer = nullptr;
};

class QOR_PLATFORM_API QORBaseUnknown_var {
 public:
  QORBaseUnknown_var() = default;
  QORBaseUnknown_var(std::nullptr_t) {}
  QORBaseUnknown_var(QORBaseUnknown* p) : _p(p) { Acquire(_p); }
  QORBaseUnknown_var(const QORBaseUnknown_var& o) : _p(o._p) { Acquire(_p); }
  QORBaseUnknown_var(QORBaseUnknown_var&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  ~QORBaseUnknown_var() { Drop(_p); }

  // A handle on a reference that the caller owns already; it adds none.
  static QORBaseUnknown_var Adopt(QORBaseUnknown* owned) {
    QORBaseUnknown_var handle;
    handle._p = owned;
    return handle;
  }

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

  // Releases the reference held, if any; the handle is null afterwards.
  void Reset() { Drop(std::exchange(_p, nullptr)); }
  // Hands the reference held to the caller, who releases it; the handle is null afterwards.
  QORBaseUnknown* Detach() { return std::exchange(_p, nullptr); }
  // The out-parameter of a call that hands out a new reference; the one held
  // before is released first.
  QORReceiver<QORBaseUnknown, QORBaseUnknown_var> Receive() {
    Reset();
    return QORReceiver<QORBaseUnknown, QORBaseUnknown_var>(*this);
  }

  // Holds `object`'s interface `iid`, or nothing when it has none.
  void CastTo(IUnknown* object, const GUID& iid) {
    void* answer = nullptr;
    if (object && object->QueryInterface(iid, &answer) < 0) answer = nullptr;
    Drop(std::exchange(_p, static_cast<QORBaseUnknown*>(answer)));
  }

 private:
  friend class QORReceiver<QORBaseUnknown, QORBaseUnknown_var>;
  QORBaseUnknown*& Slot() { return _p; }
  void AdoptReceived(QORBaseUnknown* p) { Drop(std::exchange(_p, p)); }

  static void Acquire(QORBaseUnknown* p) {
    if (p) p->AddRef();
  }
  static void Drop(QORBaseUnknown* p) {
    if (p) p->Release();
  }
  QORBaseUnknown* Checked() const {
    if (!_p) ThrowErrorNullVar();
    return _p;
  }
  QORBaseUnknown* _p = nullptr;
};

// Typed handle for interface I (any object with AddRef and Release). The
// query forms need I to name its identifier with I::InterfaceId().
template <class I>
class QORTypedVar {
 public:
  QORTypedVar() = default;
  QORTypedVar(std::nullptr_t) {}
  QORTypedVar(I* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  QORTypedVar(const QORTypedVar& o) : _p(o._p) {
    if (_p) _p->AddRef();
  }
  QORTypedVar(QORTypedVar&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
#if QOR_VAR_EXPLICIT_QUERY
  QORTypedVar(QORBaseUnknown* p) = delete;
  QORTypedVar(const QORBaseUnknown_var& o) = delete;
  template <class J>
  QORTypedVar(const QORTypedVar<J>& o) = delete;
#else
  QORTypedVar(QORBaseUnknown* p) { __CastTo(p); }
  QORTypedVar(const QORBaseUnknown_var& o) { __CastTo(o.get()); }
  template <class J>
  QORTypedVar(const QORTypedVar<J>& o) {
    __CastTo(o.get());
  }
#endif
  ~QORTypedVar() {
    if (_p) _p->Release();
  }

  // A handle on a reference that the caller owns already; it adds none.
  static QORTypedVar Adopt(I* owned) {
    QORTypedVar handle;
    handle._p = owned;
    return handle;
  }

  QORTypedVar& operator=(const QORTypedVar& o) { return Reset(o._p); }
  QORTypedVar& operator=(QORTypedVar&& o) noexcept {
    if (this != &o) {
      I* old = std::exchange(_p, std::exchange(o._p, nullptr));
      if (old) old->Release();
    }
    return *this;
  }
  QORTypedVar& operator=(I* p) { return Reset(p); }
#if QOR_VAR_EXPLICIT_QUERY
  QORTypedVar& operator=(QORBaseUnknown* p) = delete;
  QORTypedVar& operator=(const QORBaseUnknown_var& o) = delete;
#else
  QORTypedVar& operator=(QORBaseUnknown* p) {
    QORTypedVar cast(p);
    return *this = std::move(cast);
  }
  QORTypedVar& operator=(const QORBaseUnknown_var& o) { return *this = o.get(); }
#endif

  I* operator->() const { return Checked(); }
  I& operator*() const { return *Checked(); }
  operator I*() const { return _p; }
  int operator!() const { return _p == nullptr; }
  I* get() const { return _p; }

  // Releases the reference held, if any; the handle is null afterwards.
  void Reset() { Reset(nullptr); }
  // Hands the reference held to the caller, who releases it; the handle is null afterwards.
  I* Detach() { return std::exchange(_p, nullptr); }
  // The out-parameter of a call that hands out a new reference; the one held
  // before is released first.
  QORReceiver<I, QORTypedVar> Receive() {
    Reset();
    return QORReceiver<I, QORTypedVar>(*this);
  }

  void __CastTo(IUnknown* object) { CastTo(object, I::InterfaceId()); }
  void CastTo(IUnknown* object, const GUID& iid) {
    void* answer = nullptr;
    if (object && object->QueryInterface(iid, &answer) < 0) answer = nullptr;
    I* old = std::exchange(_p, static_cast<I*>(answer));
    if (old) old->Release();
  }

 private:
  friend class QORReceiver<I, QORTypedVar>;
  I*& Slot() { return _p; }
  void AdoptReceived(I* p) {
    I* old = std::exchange(_p, p);
    if (old) old->Release();
  }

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

// A plain IUnknown-style object handed out by the platform (a list, a service).
using IUnknown_var = QORTypedVar<IUnknown>;

// The handle that holds an I: its typed handle, or QORBaseUnknown_var for the base itself.
template <class I>
struct QORHandleOf {
  using type = QORTypedVar<I>;
};
template <>
struct QORHandleOf<QORBaseUnknown> {
  using type = QORBaseUnknown_var;
};
template <class I>
using QORHandle = typename QORHandleOf<I>::type;

// `object`'s interface `iid` as an I, or a null handle when the object is null
// or lacks it. A failed query takes no reference.
template <class I>
QORHandle<I> QORQuery(IUnknown* object, const GUID& iid) {
  QORHandle<I> handle;
  handle.CastTo(object, iid);
  return handle;
}

// `object`'s interface I, by I's own identifier.
template <class I>
QORHandle<I> QORQuery(IUnknown* object) {
  return QORQuery<I>(object, I::InterfaceId());
}

#endif
