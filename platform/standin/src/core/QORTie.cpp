// Ties: identity and reference count of the tie objects that modules make.
#include "QORTie.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"
#include "QORStandInInternal.h"
#include "QORStandInState.h"

#include <map>
#include <utility>

namespace {

// The platform's record of one tie class: what the tie cache of the class points to.
struct TieClassRecord {
  QORMetaClass* tieMeta = nullptr;
};

struct TieWorld {
  // Which tie serves which item for which interface; not owning.
  std::map<std::pair<const QORBaseUnknown*, const QORMetaClass*>, QORBaseUnknown*> serving;
  std::map<const QORMetaClass*, TieClassRecord> classes;  // never shrinks, like meta objects
  int deleteFlagAt = 0;  // the count at which Tie_Release sets its flag

  static TieWorld& Get() {
    static TieWorld* world = [] {
      QORStandIn::OnReset([] { Get().deleteFlagAt = 0; });
      return new TieWorld;
    }();
    return *world;
  }

  // The tie that serves `item` for the interface `iid`, or null.
  QORBaseUnknown* Find(const QORBaseUnknown* item, const IID& iid) const {
    for (const auto& [key, tie] : serving)
      if (key.first == item && key.second->GetClassId() == iid) return tie;
    return nullptr;
  }

  // The pairs it serves and the classes it knows are kept by address: each
  // is written to a writer of its own, and the sets as the sums of their values.
  static void Describe(QORStandInStateWriter& state) {
    const TieWorld& world = Get();
    uint64_t serving = 0, classes = 0;
    for (const auto& [key, tie] : world.serving) {
      QORStandInStateWriter pair;
      pair.AddObject(key.first);
      pair.Add(key.second->GetName());
      pair.AddObject(tie);
      serving += pair.Value();
    }
    for (const auto& [meta, record] : world.classes) {
      QORStandInStateWriter name;
      name.Add(meta->GetName());
      classes += name.Value();
    }
    state.Add(world.serving.size());
    state.AddValue(serving);
    state.Add(world.classes.size());
    state.AddValue(classes);
    state.Add(world.deleteFlagAt);
  }
};
const QORStandInStateDescriber kDescribeTies{"ties", &TieWorld::Describe};

}  // namespace

IUnknown* Tie_Link(QORBaseUnknown* first, QORBaseUnknown* second, const IID& iid) {
  if (QORStandInGate::Fails("Tie_Link")) return nullptr;
  QORStandInGate::RecordArguments("Tie_Link", first, second, iid);
  QORBaseUnknown* tie = first ? TieWorld::Get().Find(first, iid) : nullptr;
  if (tie) tie->AddRef();
  return tie;
}

void* Tie_Construct(QORBaseUnknown* tie, QORMetaClass* tieMeta, QORBaseUnknown** implementation,
                    int mode, QORBaseUnknown* first, const CLSID& classId, int typeOfClass,
                    void* cache, QORCreateItselfFunction createItself, QORBaseUnknown* second,
                    QORBaseUnknown** secondValue) {
  QORStandInGate::RecordArguments("Tie_Construct", tie, tieMeta, implementation, mode, first,
                                  classId, typeOfClass, cache, createItself, second, secondValue);
  TieWorld& world = TieWorld::Get();
  TieClassRecord& record = world.classes[tieMeta];
  record.tieMeta = tieMeta;
  if (first) first->AddRef();
  if (implementation) *implementation = first;
  if (secondValue) *secondValue = second;
  // An earlier tie that still serves the item keeps serving it (a new tie is
  // made only when Tie_Link found none, or was made to fail).
  if (first && tie) world.serving.emplace(std::make_pair(first, tieMeta), tie);
  return &record;
}

HRESULT Tie_Query(QORBaseUnknown* tie, QORBaseUnknown* implementation, QORBaseUnknown* second,
                  QORMetaClass* tieMeta, int mode, const IID& iid, void** out) {
  QORStandInGate::RecordArguments("Tie_Query", tie, implementation, second, tieMeta, mode, iid);
  if (!out) return E_FAIL;
  *out = nullptr;
  if (QORStandInGate::Fails("Tie_Query")) return E_NOINTERFACE;
  const bool identity = iid == IID_IUnknown || iid == CLSID_QORBaseUnknown;
  if (!identity && tieMeta && tieMeta->GetClassId() == iid) {
    tie->AddRef();
    *out = tie;
    return S_OK;
  }
  return implementation ? implementation->QueryInterface(iid, out) : E_NOINTERFACE;
}

ULONG Tie_AddRef(QORBaseUnknown* implementation, int typeOfClass, int32_t* refCount) {
  QORStandInGate::RecordArguments("Tie_AddRef", implementation, typeOfClass, refCount);
  if (*refCount <= 0) QORStandInFatal("AddRef on a tie already destroyed", "tie");
  return static_cast<ULONG>(++*refCount);
}

ULONG Tie_Release(int* deleteFlag, QORBaseUnknown** implementation, QORBaseUnknown* second,
                  int typeOfClass, int32_t* refCount) {
  QORStandInGate::RecordArguments("Tie_Release", deleteFlag ? *deleteFlag : -1, implementation,
                                  second, typeOfClass, refCount);
  if (*refCount <= 0) QORStandInFatal("released below zero", "tie");
  if (--*refCount == TieWorld::Get().deleteFlagAt && deleteFlag) *deleteFlag = 1;
  return static_cast<ULONG>(*refCount);
}

void Tie_Destruct(QORBaseUnknown* tie, QORBaseUnknown** implementation, int typeOfClass,
                  int32_t refCount) {
  QORStandInGate::RecordArguments("Tie_Destruct", tie, implementation, typeOfClass, refCount);
  TieWorld& world = TieWorld::Get();
  for (auto it = world.serving.begin(); it != world.serving.end();)
    it = it->second == tie ? world.serving.erase(it) : std::next(it);
  if (implementation && *implementation) std::exchange(*implementation, nullptr)->Release();
}

namespace QORStandIn {

const void* TieCacheOf(const QORMetaClass* tieMeta) {
  const auto& classes = TieWorld::Get().classes;
  const auto it = classes.find(tieMeta);
  return it == classes.end() ? nullptr : &it->second;
}

void SetTieDeleteFlagAt(int count) { TieWorld::Get().deleteFlagAt = count; }

}  // namespace QORStandIn
