#include "QORModel.h"
#include "QORMetaClass.h"
#include "QORStandIn.h"
#include "QORStandInInternal.h"
#include "QORStandInGate.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// One meta object per late type of the model, named after it, so that the
// dictionary files extensions for its components under the late type.
QORMetaClass* LateTypeMeta(const char* lateType) {
  static auto& metas = *new std::map<std::string, QORMetaClass*, std::less<>>;  // never destroyed
  auto it = metas.find(std::string_view(lateType));
  if (it != metas.end()) return it->second;
  auto* meta = new QORMetaClass(nullptr, lateType, QORBaseUnknown::MetaObject(), nullptr,
                                QOR_TYPE_IMPLEMENTATION);
  meta->SetFWname("QORStandIn");
  return metas.emplace(lateType, meta).first->second;
}

}  // namespace

QORModelData::~QORModelData() = default;

QORModelObject* QORModelObject::Create(const char* lateType, const char* id) {
  return new QORModelObject(LateTypeMeta(lateType ? lateType : ""), id);
}

QORModelObject::QORModelObject(QORMetaClass* meta, const char* id)
    : _meta(meta), _id(id ? id : "") {}

QORModelObject::~QORModelObject() = default;

QORMetaClass* QORModelObject::GetMetaObject() const { return _meta; }
const char* QORModelObject::LateType() const { return _meta->GetName(); }

HRESULT QORModelObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  const bool counting = QORStandInGate::Counting();
  if (counting) {
    const std::string name = std::string("QueryInterface(") + QORStandIn::InterfaceNameOf(iid) + ")";
    if (QORStandInGate::Fails(name.c_str())) return E_NOINTERFACE;
  }
  if (IsWithheld(iid)) return E_NOINTERFACE;
  return QORBaseUnknown::QueryInterface(iid, out);
}

void QORModelObject::Withhold(const IID& iid) {
  if (!IsWithheld(iid)) _withheld.push_back(iid);
}

void QORModelObject::Grant(const IID& iid) {
  _withheld.erase(std::remove(_withheld.begin(), _withheld.end(), iid), _withheld.end());
}

bool QORModelObject::IsWithheld(const IID& iid) const {
  return std::find(_withheld.begin(), _withheld.end(), iid) != _withheld.end();
}

const void* QORModelObject::InternSlotName(const char* name) {
  static auto& names = *new std::unordered_set<std::string>;  // never destroyed, like the slots' keys
  return &*names.insert(name ? name : "").first;
}

QORModelData* QORModelObject::FindSlot(const void* key) const {
  for (const Slot& slot : _data)
    if (slot.key == key) return slot.data.get();
  return nullptr;
}

void QORModelObject::AddSlot(const void* key, std::unique_ptr<QORModelData> data) {
  _data.push_back({key, std::move(data)});
}

QORModelObject* QORModelOf(QORBaseUnknown* object) {
  if (!object) return nullptr;
  QORBaseUnknown* impl = object->GetImpl(0);
  if (!impl || !impl->IsAKindOf("QORBaseUnknown")) return nullptr;
  for (const QORMetaClass* m = impl->GetMetaObject(); m; m = m->GetBase())
    if (m->GetFWname() == std::string_view("QORStandIn") &&
        m->GetTypeOfClass() == QOR_TYPE_IMPLEMENTATION)
      return static_cast<QORModelObject*>(impl);
  return nullptr;
}
