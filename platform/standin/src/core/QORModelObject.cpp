#include "QORMetaClass.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"
#include "QORStandInState.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <unordered_set>

// One meta object per late type of the model, named after it, so that the
// dictionary files extensions for its components under the late type. A
// component's own interfaces are those of the meta object's chain, which
// never changes: they are filed in the same table as its extensions, so
// that a query looks once.
struct QORModelObject::LateTypeEntry {
  explicit LateTypeEntry(QORMetaClass* m)
      : table(static_cast<QORStandIn::KeyEntry*>(const_cast<void*>(m->DictionaryKey()))), meta(m) {
    table->FileOwn(IID_IUnknown);
    for (const QORMetaClass* c = meta; c; c = c->GetBase()) table->FileOwn(c->GetClassId());
  }
  QORStandIn::KeyEntry* table;
  QORMetaClass* meta;
};

const QORModelObject::LateTypeEntry* QORModelObject::LateTypeNamed(const char* lateType) {
  using Entry = LateTypeEntry;
  static auto& types = *new std::map<std::string, Entry, std::less<>>;  // never destroyed
  auto it = types.find(std::string_view(lateType));
  if (it != types.end()) return &it->second;
  auto* meta = new QORMetaClass(nullptr, lateType, QORBaseUnknown::MetaObject(), nullptr,
                                QOR_TYPE_IMPLEMENTATION);
  meta->SetFWname("QORStandIn");
  return &types.emplace(lateType, Entry(meta)).first->second;
}

QORModelData::~QORModelData() = default;
void QORModelData::Describe(QORStandInStateWriter&) const {}

QORModelObject* QORModelObject::Create(const char* lateType, const char* id) {
  return new QORModelObject(LateTypeNamed(lateType ? lateType : ""), id);
}

QORModelObject::QORModelObject(const LateTypeEntry* type, const char* id)
    : _type(type), _id(id ? id : "") {}

QORModelObject::~QORModelObject() = default;

void QORModelObject::DropData() {
  NoteChange();
  _data.clear();
}

QORMetaClass* QORModelObject::GetMetaObject() const { return _type->meta; }
const char* QORModelObject::LateType() const { return _type->meta->GetName(); }

HRESULT QORModelObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  if (QORStandInGate::Counting() && QORStandInGate::QueryFails(QORStandIn::InterfaceNameOf(iid)))
    return E_NOINTERFACE;
  if (!_withheld.empty() && IsWithheld(iid)) return E_NOINTERFACE;
  // A component extends nothing, unless it was bound to an object all the same.
  if (_impl) return QORBaseUnknown::QueryInterface(iid, out);
  const QORStandIn::KeyEntry::Slot* slot = _type->table->Lookup(iid);
  if (!slot) return E_NOINTERFACE;
  if (slot->own) {
    AddRef();
    *out = this;
    return S_OK;
  }
  IUnknown* answer = slot->forModel ? slot->forModel(*this)
                     : slot->create ? slot->create(this, nullptr)
                                    : nullptr;
  if (!answer) return E_NOINTERFACE;
  *out = answer;
  return S_OK;
}

void QORModelObject::Withhold(const IID& iid) {
  NoteChange();
  if (!IsWithheld(iid)) _withheld.push_back(iid);
}

void QORModelObject::Grant(const IID& iid) {
  NoteChange();
  _withheld.erase(std::remove(_withheld.begin(), _withheld.end(), iid), _withheld.end());
}

bool QORModelObject::IsWithheld(const IID& iid) const {
  return std::find(_withheld.begin(), _withheld.end(), iid) != _withheld.end();
}

void QORModelObject::NoteFirstChange() const {
  _changeNoted = true;
  QORStandInGate::Changed(this);
}

void QORModelObject::Describe(QORStandInStateWriter& state) const {
  _changeNoted = false;
  state.AddName(LateType());
  state.Add(_id);
  state.Add(_withheld.size());
  for (const IID& iid : _withheld) state.AddName(QORStandIn::InterfaceNameOf(iid));
  state.Add(_data.size());
  for (const Slot& slot : _data) {
    state.AddName(SlotName(slot.key).c_str());
    slot.data->Describe(state);
  }
}

const std::string& QORModelObject::SlotName(const void* key) {
  // A slot's key is its interned name.
  return *static_cast<const std::string*>(key);
}

const void* QORModelObject::InternSlotName(const char* name) {
  static auto& names =
      *new std::unordered_set<std::string>;  // never destroyed, like the slots' keys
  return &*names.insert(name ? name : "").first;
}

void QORModelObject::AddSlot(const void* key, std::unique_ptr<QORModelData> data) {
  // Most objects hold a few kinds of data: room for them at once.
  if (_data.empty()) _data.reserve(2);
  _data.push_back({key, std::move(data)});
}

QORModelObject* QORModelOf(QORBaseUnknown* object) {
  if (!object) return nullptr;
  QORBaseUnknown* impl = object->GetImpl(0);
  if (!impl) return nullptr;
  // A component of the model is one at once. Anything else is judged by
  // its meta-class chain.
  if (typeid(*impl) == typeid(QORModelObject)) return static_cast<QORModelObject*>(impl);
  if (!impl->IsAKindOf("QORBaseUnknown")) return nullptr;
  for (const QORMetaClass* m = impl->GetMetaObject(); m; m = m->GetBase())
    if (m->GetFWname() == std::string_view("QORStandIn") &&
        m->GetTypeOfClass() == QOR_TYPE_IMPLEMENTATION)
      return static_cast<QORModelObject*>(impl);
  return nullptr;
}
