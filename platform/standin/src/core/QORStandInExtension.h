// Base of the platform's own extensions and plain list objects in the stand-in.
#ifndef QORStandInExtension_h
#define QORStandInExtension_h

#include "QORMetaClass.h"
#include "QORModel.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"

#include <initializer_list>
#include <type_traits>

// An extension of the platform: Derived names itself with kClassName. Made
// by the platform for itself, so its allocation is no fault point; the
// component's QueryInterface that asks for it is.
template <class Derived, class Interface>
class QORStandInExtension : public Interface {
 public:
  static void* operator new(size_t size) noexcept { return QORStandInAllocate(size); }
  static void operator delete(void* p, size_t) { QORStandInFree(p); }

  static QORMetaClass* MetaObject() {
    static QORMetaClass* meta =
        fct_RetrieveMetaObject(Derived::kClassName, QOR_TYPE_DATA_EXTENSION,
                               Interface::MetaObject(), "", "QORStandIn", sizeof(Derived));
    return meta;
  }
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // The extension is of the type Derived, which nothing derives from: its
  // last release destroys it without a call through its table.
  ULONG Release() override {
    static_assert(std::is_final_v<Derived>, "a platform extension is of its class alone");
    return QORStandInRelease(this, this->_refCount, [this] { delete static_cast<Derived*>(this); });
  }

  // Only components of the stand-in's model carry the data the extension
  // answers from; another component of the same late type (a caller's own)
  // gets no extension of the stand-in.
  static IUnknown* Create(QORBaseUnknown* object, QORBaseUnknown*) {
    const QORModelObject* model = QORModelOf(object);
    return model ? Make(*object, *model) : nullptr;
  }
  // The same for a component known to be the model's: its own query asks
  // this one, with nothing to find out first.
  // The component's own type known, its reference is taken without a call
  // through its table.
  static IUnknown* CreateFor(QORModelObject& model) { return Make(model, model); }
  // Whether the extension answers for this component; an extension that only
  // some components of its late types carry says which.
  static bool Serves(const QORModelObject&) { return true; }
  // Files the extension for objects of a late type.
  static void FileFor(const char* lateType) {
    QORStandIn::RegisterPlatformExtension(lateType, Interface::MetaObject(), &Create, &CreateFor);
  }

 protected:
  // A new extension bound to `object`, whose model is `model`, when it serves it.
  template <class Object>
  static IUnknown* Make(Object& object, const QORModelObject& model) {
    if (!Derived::Serves(model)) return nullptr;
    Derived* extension = new Derived;
    if (!extension) return nullptr;
    // Bound here, not through the table: the extension is new and the platform's own.
    object.AddRef();
    extension->_impl = &object;
    return static_cast<Interface*>(extension);
  }

  // The component the extension is bound to, which is one of the model's.
  QORModelObject& Model() const { return *static_cast<QORModelObject*>(this->_impl); }
};

// Files a platform extension in the dictionary for objects of the late types
// given, as the platform library loads:
//   const QORStandInRegistration<QORStandInAlias> kRegisteredAlias{"QORTPSView"};
template <class Extension>
struct QORStandInRegistration {
  QORStandInRegistration(std::initializer_list<const char*> lateTypes) {
    for (const char* lateType : lateTypes) Extension::FileFor(lateType);
  }
};

// A plain IUnknown-style object of the platform (lists, services).
template <class I>
class QORStandInUnknown : public I {
 public:
  static void* operator new(size_t size) noexcept { return QORStandInAllocate(size); }
  static void operator delete(void* p, size_t) { QORStandInFree(p); }

  explicit QORStandInUnknown(const char* className) {
    QORStandInGate::PlainBorn(this, className, &_refs);
  }
  virtual ~QORStandInUnknown() { QORStandInGate::PlainGone(this); }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_FAIL;
    *out = nullptr;
    if (iid != IID_IUnknown) return E_NOINTERFACE;
    AddRef();
    *out = static_cast<IUnknown*>(this);
    return S_OK;
  }
  ULONG AddRef() override {
    QORStandInGate::CheckLive(this, "AddRef on an object already destroyed");
    return static_cast<ULONG>(++_refs);
  }
  ULONG Release() override {
    QORStandInGate::CheckLive(this, "Release on an object already destroyed");
    if (--_refs > 0) return static_cast<ULONG>(_refs);
    _refs = 1;
    delete this;
    return 0;
  }

 private:
  int32_t _refs = 1;
};

#endif
