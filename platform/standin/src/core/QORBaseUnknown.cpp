#include "QORBaseUnknown.h"
#include "QORMetaClass.h"
#include "QORStandInInternal.h"

#include "IUnknown.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

extern "C" {
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const CLSID CLSID_QORBaseUnknown = {
    0x2A1D7C40, 0x51F3, 0x4C1B, {0x9E, 0x02, 0x4B, 0x6D, 0x1F, 0x83, 0x20, 0x01}};
const CLSID CLSID_QORMetaClass = {
    0x2A1D7C40, 0x51F3, 0x4C1B, {0x9E, 0x02, 0x4B, 0x6D, 0x1F, 0x83, 0x20, 0x02}};
}

// Does not return. The message is flushed first because abort need not flush streams.
void QORStandInFatal(const char* message, const char* className) {
  std::fprintf(stderr, "QORStandIn ledger: %s (%s)\n", message, className ? className : "?");
  std::fflush(stderr);
  std::abort();
}

QORBaseUnknown::QORBaseUnknown() { QORStandInGate::Born(this, &_refCount); }

QORBaseUnknown::~QORBaseUnknown() {
  // _impl is cleared before the release, which may destroy the component, so code run by that
  // destruction cannot reach it through this object.
  if (_impl) std::exchange(_impl, nullptr)->Release();
  QORStandInGate::Gone(this);
}

// Being noexcept, a null from here makes the new expression yield null without running a
// constructor, so callers must test the result.
void* QORBaseUnknown::operator new(size_t size) noexcept {
  if (QORStandInGate::Fails("QORBaseUnknown::operator new")) return nullptr;
  return QORStandInAllocate(size);
}

void QORBaseUnknown::operator delete(void* p, size_t) { QORStandInFree(p); }

HRESULT QORBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  // An extension answers its own interface; every other question, identity
  // included, is its component's.
  if (_impl) {
    // Identity questions are left to the component, so that two extensions of one component give
    // the same IUnknown pointer.
    if (iid != CLSID_QORBaseUnknown && iid != IID_IUnknown &&
        QORStandIn::Implements(GetMetaObject(), iid)) {
      AddRef();
      *out = this;
      return S_OK;
    }
    return _impl->QueryInterface(iid, out);
  }
  return QueryOwnInterface(iid, out);
}

HRESULT QORBaseUnknown::QueryOwnInterface(const IID& iid, void** out) {
  const QORMetaClass* meta = GetMetaObject();
  // IUnknown is tested apart because the root meta object carries CLSID_QORBaseUnknown instead.
  // What is not the object's own is sought in the dictionary, where each successful query creates
  // a new extension.
  const bool own = iid == IID_IUnknown || QORStandIn::Implements(meta, iid);
  return QORStandIn::AnswerOwnInterface(this, own, meta->DictionaryKey(), iid, out);
}

ULONG QORBaseUnknown::AddRef() {
  QORStandInGate::CheckLive(this, "AddRef on an object already destroyed");
  return static_cast<ULONG>(++_refCount);
}

ULONG QORBaseUnknown::Release() {
  return QORStandInRelease(this, _refCount, [this] { delete this; });
}

HRESULT QORBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (count) *count = 0;
  return E_NOTIMPL;
}
HRESULT QORBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT QORBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) {
  return E_NOTIMPL;
}
HRESULT QORBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*,
                               unsigned int*) {
  return E_NOTIMPL;
}

// An interface is found by name only once its meta object has been constructed. A non-null answer
// carries a reference that the caller must release.
QORBaseUnknown* QORBaseUnknown::QueryInterface(const char* interfaceName) {
  QORMetaClass* meta = QORStandIn::FindInterfaceMetaByName(interfaceName);
  void* answer = nullptr;
  if (!meta || QueryInterface(meta->GetClassId(), &answer) < 0) return nullptr;
  return static_cast<QORBaseUnknown*>(answer);
}

QORMetaClass* QORBaseUnknown::MetaObject() {
  static QORMetaClass* meta = new QORMetaClass(&CLSID_QORBaseUnknown, "QORBaseUnknown", nullptr,
                                               nullptr, QOR_TYPE_INTERFACE);
  return meta;
}

const char* QORBaseUnknown::ClassName() { return "QORBaseUnknown"; }
QORMetaClass* QORBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* QORBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }
int QORBaseUnknown::IsAKindOf(const char* className) const {
  return GetMetaObject()->IsAKindOf(className);
}

// An unbound object is its own component, so the result is not null.
QORBaseUnknown* QORBaseUnknown::GetImpl(int) const {
  return _impl ? _impl : const_cast<QORBaseUnknown*>(this);
}

void QORBaseUnknown::SetImpl(QORBaseUnknown* impl, int) {
  // The new component is referenced before the old one is released: setting the same one again at
  // count 1 goes to 2 and back, not to zero. Null unbinds.
  if (impl) impl->AddRef();
  if (QORBaseUnknown* old = std::exchange(_impl, impl)) old->Release();
}

IUnknown* ToCreateBOA(QORBaseUnknown* object, QORBaseUnknown* second, QORMetaClass* classMeta,
                      const IID& iid, QORCreateItselfFunction createItself) {
  if (QORStandInGate::Fails("ToCreateBOA")) return nullptr;
  QORStandInGate::RecordArguments("ToCreateBOA", object, second, classMeta, iid, createItself);
  if (!object || !classMeta || !createItself || !QORStandIn::Implements(classMeta, iid))
    return nullptr;
  QORBaseUnknown* extension = createItself();
  if (!extension) return nullptr;
  // The platform's own binding, not an override's: the object is new and
  // bound to nothing yet, so there is no earlier object to let go.
  object->AddRef();
  extension->*QORStandIn::BoundObject() = object;
  return extension;
}

int QORBaseUnknown::IsNull() const { return 0; }

int QORBaseUnknown::IsEqual(const QORBaseUnknown* other) const {
  // Components are compared, so two extensions of one component are equal, and so are an extension
  // and its component.
  return other && other->GetImpl() == GetImpl();
}

HRESULT QORBaseUnknown::ChangeComponentState(int, int, int) { return E_NOTIMPL; }
