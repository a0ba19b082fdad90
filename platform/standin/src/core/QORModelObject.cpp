#include "QORMetaClass.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInDictionary.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"
#include "QORStandInState.h"

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

// One meta object per late type of the model, named after it, so that the
// dictionary files extensions for its components under the late type. A
// component's own interfaces are those of the meta object's chain, which
// never changes: they are filed in the same table as its extensions, so
// that a query looks once, and the table names the meta object, so that the
// component reaches both in one step.
QORStandIn::KeyEntry* QORModelObject::LateTypeNamed(const char* lateType) {
  // Found by the name's text without making a string: components are made by the million.
  static auto& types =
      *new std::map<std::string, QORStandIn::KeyEntry*, std::less<>>;  // never destroyed
  auto it = types.find(std::string_view(lateType));
  if (it != types.end()) return it->second;
  auto* meta = new QORMetaClass(nullptr, lateType, QORBaseUnknown::MetaObject(), nullptr,
                                QOR_TYPE_IMPLEMENTATION);
  meta->SetFWname("QORStandIn");
  auto* table = static_cast<QORStandIn::KeyEntry*>(const_cast<void*>(meta->DictionaryKey()));
  table->FileOwn(IID_IUnknown, &AnswerItself);
  for (const QORMetaClass* c = meta; c; c = c->GetBase())
    table->FileOwn(c->GetClassId(), &AnswerItself);
  table->SetModelMeta(meta);
  return types.emplace(lateType, table).first->second;
}

IUnknown* QORModelObject::AnswerItself(QORModelObject& model) {
  model.AddRef();
  return &model;
}

QORModelData::~QORModelData() = default;
void QORModelData::Describe(QORStandInStateWriter&) const {}

QORModelObject* QORModelObject::Create(const char* lateType, const char* id) {
  return new QORModelObject(LateTypeNamed(lateType ? lateType : ""), id);
}

QORModelObject::QORModelObject(QORStandIn::KeyEntry* type, const char* id)
    : _type(type), _id(id ? id : "") {}

QORModelObject::~QORModelObject() { FreeData(); }

void QORModelObject::DropData() {
  NoteChange();
  FreeData();
}

void QORModelObject::FreeData() {
  // In the order made, so that the references the data holds go in that order.
  for (Slot& slot : _slots) slot = Slot{};
  if (_rare) _rare->more.clear();
}

QORMetaClass* QORModelObject::GetMetaObject() const { return _type->ModelMeta(); }
const char* QORModelObject::LateType() const { return _type->ModelMeta()->GetName(); }

HRESULT QORModelObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  if (QORStandInGate::Counting() && QORStandInGate::QueryFails(QORStandIn::InterfaceNameOf(iid)))
    return E_NOINTERFACE;
  // Denied interfaces, or an object this component was bound to all the
  // same, are rare: one test for both keeps them off a request's way.
  if ((reinterpret_cast<uintptr_t>(_rare.get()) | reinterpret_cast<uintptr_t>(_impl)) != 0)
    return QueryRarely(iid, out);
  return QueryTable(iid, out);
}

HRESULT QORModelObject::QueryRarely(const IID& iid, void** out) {
  if (IsWithheld(iid)) return E_NOINTERFACE;
  // A component extends nothing, unless it was bound to an object all the same.
  if (_impl) return QORBaseUnknown::QueryInterface(iid, out);
  return QueryTable(iid, out);
}

// The late type's table answers the component's own interfaces (with the
// component itself) as it answers its extensions: one probe, one call.
HRESULT QORModelObject::QueryTable(const IID& iid, void** out) {
  const QORStandIn::KeyEntry::Slot* slot = _type->Probe(iid);
  if (!slot) return E_NOINTERFACE;
  IUnknown* answer = slot->forModel ? slot->forModel(*this)
                     : slot->create ? slot->create(this, nullptr)
                                    : nullptr;
  *out = answer;
  return answer ? S_OK : E_NOINTERFACE;
}

void QORModelObject::Withhold(const IID& iid) {
  NoteChange();
  if (!IsWithheld(iid)) MakeRare().withheld.push_back(iid);
}

void QORModelObject::Grant(const IID& iid) {
  NoteChange();
  if (!_rare) return;
  std::vector<IID>& withheld = _rare->withheld;
  withheld.erase(std::remove(withheld.begin(), withheld.end(), iid), withheld.end());
}

bool QORModelObject::IsWithheld(const IID& iid) const {
  if (!_rare) return false;
  const std::vector<IID>& withheld = _rare->withheld;
  return std::find(withheld.begin(), withheld.end(), iid) != withheld.end();
}

void QORModelObject::NoteFirstChange() const {
  _changeNoted = true;
  QORStandInGate::Changed(this);
}

void QORModelObject::Describe(QORStandInStateWriter& state) const {
  _changeNoted = false;
  state.AddName(LateType());
  state.Add(_id);
  const Rare none;
  const Rare& rare = _rare ? *_rare : none;
  const std::vector<IID>& withheld = rare.withheld;
  state.Add(withheld.size());
  for (const IID& iid : withheld) state.AddName(QORStandIn::InterfaceNameOf(iid));
  size_t count = rare.more.size();
  for (const Slot& slot : _slots) count += slot.key != 0;
  state.Add(count);
  auto describe = [&state](const Slot& slot) {
    if (!slot.key) return;
    state.AddName(SlotName(slot.key).c_str());
    slot.data->Describe(state);
  };
  for (const Slot& slot : _slots) describe(slot);
  for (const Slot& slot : rare.more) describe(slot);
}

namespace {
// The name of each kind of data by its key.
std::unordered_map<uint64_t, std::string>& SlotNames() {
  static auto& names = *new std::unordered_map<uint64_t, std::string>;  // never destroyed
  return names;
}
}  // namespace

const std::string& QORModelObject::SlotName(uint64_t key) { return SlotNames().at(key); }

QORModelData* QORModelObject::FindMoreSlot(uint64_t key) const {
  for (const Slot& slot : _rare->more)
    if (slot.key == key) return slot.data.get();
  return nullptr;
}

bool QORModelObject::NameSlot(uint64_t key, const char* name) {
  const std::string& known = SlotNames().emplace(key, name).first->second;
  if (known != name) QORStandInFatal("two kinds of model data have names of the same hash", name);
  return true;
}

void QORModelObject::AddSlot(uint64_t key, std::unique_ptr<QORModelData> data) {
  for (Slot& slot : _slots)
    if (!slot.key) {
      slot = Slot{key, std::move(data)};
      return;
    }
  MakeRare().more.push_back({key, std::move(data)});
}

QORModelObject::Rare& QORModelObject::MakeRare() {
  if (!_rare) _rare = std::make_unique<Rare>();
  return *_rare;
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
