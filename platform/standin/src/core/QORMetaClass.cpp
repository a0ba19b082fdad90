/*
 * Builds the meta objects that describe classes and interfaces, and keeps a process-wide name
 * table for each kind. Construction settles the identifier and the dictionary key, and enters
 * interfaces in their table. fct_RetrieveMetaObject makes one meta object per class name and
 * returns it again later, which matters because QORSysDynamicCast compares meta objects by
 * address.
 */
#include "QORMetaClass.h"
#include "QORBaseUnknown.h"
#include "QORStandIn.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Class meta objects made by name, and interface meta objects by name.
std::map<std::string, QORMetaClass*, std::less<>>& ClassesByName() {
  static auto* classes =
      new std::map<std::string, QORMetaClass*,
                   std::less<>>;  // never destroyed: lives as long as the process
  return *classes;
}
std::map<std::string, QORMetaClass*, std::less<>>& InterfacesByName() {
  static auto* interfaces =
      new std::map<std::string, QORMetaClass*,
                   std::less<>>;  // never destroyed: lives as long as the process
  return *interfaces;
}

// A stable identifier for a class known only by its name (FNV-1a of the name).
IID IdFromName(const char* name) {
  uint64_t h = 1469598103934665603ull;
  for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  uint64_t g = h * 0x9E3779B97F4A7C15ull;
  IID id{};
  // The three fields take h from the top down: 0x1122334455667788 gives 0x11223344, 0x5566 and
  // 0x7788. Data4 comes from g, itself derived from h, so names that collide in h collide in the
  // whole identifier.
  id.Data1 = static_cast<uint32_t>(h >> 32);
  id.Data2 = static_cast<uint16_t>(h >> 16);
  id.Data3 = static_cast<uint16_t>(h);
  std::memcpy(id.Data4, &g, sizeof id.Data4);
  return id;
}

}  // namespace

namespace QORStandIn {

QORMetaClass* FindInterfaceMetaByName(const char* name) {
  auto it = InterfacesByName().find(std::string_view(name ? name : ""));
  return it == InterfacesByName().end() ? nullptr : it->second;
}

const char* InterfaceNameOf(const IID& iid) {
  // A linear search, since the table is ordered by name and not by identifier.
  for (const auto& [name, meta] : InterfacesByName())
    if (meta->GetClassId() == iid) return meta->GetName();
  return iid == IID_IUnknown ? "IUnknown" : "an unknown interface";
}

}  // namespace QORStandIn

void* QORMetaClass::operator new(size_t size) {
  void* p = std::malloc(size);
  if (!p) std::abort();
  return p;
}

void QORMetaClass::operator delete(void* p) { std::free(p); }

// A given id is kept by pointer and must outlive the meta object. The key is made from _name,
// which therefore has to be declared before _dictionaryKey.
QORMetaClass::QORMetaClass(const IID* id, const char* name, QORMetaClass* base,
                           QORMetaClass* second, int typeOfClass)
    : _id(id ? id : &_ownId),
      _name(name ? name : ""),
      _base(base),
      _second(second),
      _typeOfClass(typeOfClass),
      _dictionaryKey(QORStandIn::DictionaryKeyFor(_name.c_str())) {
  // _id already points at _ownId here, so filling it in completes the identifier.
  if (!id) _ownId = IdFromName(_name.c_str());
  if (typeOfClass == QOR_TYPE_INTERFACE) InterfacesByName().emplace(_name, this);
}

int QORMetaClass::IsAKindOf(const char* name) const {
  if (!name) return 0;
  // Bases are followed by the loop and each second parent by recursion; the class's own name
  // counts as a match.
  for (const QORMetaClass* m = this; m; m = m->_base) {
    if (m->_name == name) return 1;
    if (m->_second && m->_second->IsAKindOf(name)) return 1;
  }
  return 0;
}

bool QORMetaClass::Implements(const IID& iid) const { return QORStandIn::Implements(this, iid); }

void QORMetaClass::SetLateType(const char* lateType, size_t instanceSize) {
  _lateType = lateType ? lateType : "";
  _instanceSize = instanceSize;
  // Only a data extension moves to its late type's key. Extensions filed earlier under the class
  // name stay there, so this has to come before any filing.
  if (_typeOfClass == QOR_TYPE_DATA_EXTENSION)
    _dictionaryKey = QORStandIn::DictionaryKeyFor(_lateType.c_str());
}

QORMetaClass* fct_RetrieveMetaObject(const char* className, int typeOfClass,
                                     QORMetaClass* interfaceMeta, const char* lateType,
                                     const char* framework, size_t instanceSize) {
  auto& classes = ClassesByName();
  auto it = classes.find(std::string_view(className ? className : ""));
  // For a known name the other arguments are ignored: the first call settles them.
  if (it != classes.end()) return it->second;
  auto* meta = new QORMetaClass(nullptr, className, interfaceMeta, nullptr, typeOfClass);
  meta->SetLateType(lateType, instanceSize);
  meta->SetFWname(framework);
  classes.emplace(meta->GetName(), meta);
  return meta;
}

QORBaseUnknown* QORSysDynamicCast(QORMetaClass* meta, QORBaseUnknown* object) {
  if (QORStandInGate::Fails("QORSysDynamicCast")) return nullptr;
  if (!meta || !object) return nullptr;
  // The same pointer is returned without an added reference.
  for (const QORMetaClass* m = object->GetMetaObject(); m; m = m->GetBase())
    if (m == meta) return object;
  return nullptr;
}
