// The live-object ledger: every reference-counted object and every geometry
// value from the platform heap is entered while it lives. Objects are kept
// in a table beside them, keyed by address, so that no object carries the
// ledger's bookkeeping; geometry values carry a header in front of them.
#include "QORStandInLedger.h"
#include "QORBaseUnknown.h"
#include "QORStandInCheckHooks.h"
#include "QORStandInChecks.h"
#include "QORStandInInternal.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <sstream>
#include <vector>

namespace {

struct Entry {
  const char* fixedName;         // null: the object names itself through IsA()
  const QORBaseUnknown* object;  // when fixedName is null
  const int32_t* refs;
  uint64_t born : 62;  // order of entry, for listings
  uint64_t dying : 1;
  uint64_t stale : 1;  // listed to be valued again for the digest
};

// The live entries by address: open addressing with linear probing, at most
// three quarters full, an entry removed by moving back those after it, so
// that entering and leaving allocate nothing but when the table grows (an
// object and each of its extensions are entered as they are made).
class LiveTable {
 public:
  Entry* Find(const void* key) {
    if (_slots.empty()) return nullptr;
    for (size_t i = Home(key);; i = Next(i)) {
      if (_slots[i].key == key) return &_slots[i].entry;
      if (!_slots[i].key) return nullptr;
    }
  }
  // Enters the entry, in place of one of the same address; answers where it is.
  Entry& Put(const void* key, const Entry& entry) {
    if (4 * (_count + 1) > 3 * _slots.size()) Grow();
    size_t i = Home(key);
    while (_slots[i].key && _slots[i].key != key) i = Next(i);
    _count += !_slots[i].key;
    _slots[i] = {key, entry};
    return _slots[i].entry;
  }
  void Erase(const void* key) {
    if (_slots.empty()) return;
    size_t hole = Home(key);
    while (_slots[hole].key != key) {
      if (!_slots[hole].key) return;
      hole = Next(hole);
    }
    // Each entry after the hole that may not stay where it is fills it.
    for (size_t i = Next(hole); _slots[i].key; i = Next(i)) {
      const size_t home = Home(_slots[i].key);
      const bool stays = hole < i ? hole < home && home <= i : hole < home || home <= i;
      if (!stays) {
        _slots[hole] = _slots[i];
        hole = i;
      }
    }
    _slots[hole].key = nullptr;
    --_count;
  }
  size_t Size() const { return _count; }
  template <class Visit>
  void Each(const Visit& visit) const {
    for (const Slot& s : _slots)
      if (s.key) visit(s.entry);
  }
  // Visits each live entry with its address, and may change it.
  template <class Visit>
  void EachWithKey(const Visit& visit) {
    for (Slot& s : _slots)
      if (s.key) visit(s.key, s.entry);
  }

 private:
  struct Slot {
    const void* key;  // null: empty
    Entry entry;
  };
  // Objects made one after another lie side by side, and so do their slots:
  // those within a stretch of 1 KiB take the slots of one window of the
  // table, in the order of their addresses, so that a run of requests
  // touches a few lines of the table, not one at random each. The windows
  // of the stretches lie at random, whatever pattern the heap hands
  // addresses out in (a heap reusing what a large world let go makes many,
  // which would otherwise fall on the same slots).
  size_t Home(const void* key) const {
    constexpr unsigned kWindowBits = 6;  // 64 slots: a stretch holds no more objects
    const uint64_t at = reinterpret_cast<uintptr_t>(key);
    const uint64_t window = (at >> 10) * 0x9E3779B97F4A7C15u >> (64 - (_bits - kWindowBits));
    return static_cast<size_t>(window << kWindowBits | (at >> 4 & ((1u << kWindowBits) - 1)));
  }
  size_t Next(size_t i) const { return (i + 1) & (_slots.size() - 1); }
  void Grow() {
    std::vector<Slot> old(_slots.empty() ? 1024 : 2 * _slots.size(), Slot{nullptr, {}});
    old.swap(_slots);
    for (_bits = 0; (size_t(1) << _bits) < _slots.size();) ++_bits;
    _count = 0;
    for (const Slot& s : old)
      if (s.key) Put(s.key, s.entry);
  }

  std::vector<Slot> _slots;
  unsigned _bits = 0;  // the slots are 2 to the power of this, 1024 at least
  size_t _count = 0;
};

// Never destroyed: objects may leave the ledger during the process's exit.
LiveTable& Live() {
  static auto* live = new LiveTable;
  return *live;
}
uint64_t g_born = 0;

// The world's digest, once asked for: what each object valued adds to the
// sums, the sums, and the objects to value again (one may be listed twice,
// or after it is gone: its entry tells). Until then the ledger keeps nothing
// of it, so that a process that never asks pays nothing.
bool g_digesting = false;
QORStandInChecks::LiveSums g_sums;
std::unordered_map<const void*, QORStandInChecks::ElementValues>& Valued() {
  static auto* valued = new std::unordered_map<const void*, QORStandInChecks::ElementValues>;
  return *valued;
}
std::vector<const void*>& Stale() {
  static auto* stale = new std::vector<const void*>;  // never destroyed, like the ledger
  return *stale;
}

void MarkStale(const void* key, Entry& entry) {
  if (!g_digesting || entry.stale) return;
  entry.stale = true;
  Stale().push_back(key);
}

// Adds an object's values to the sums, or takes them away (`sign` -1).
void Sum(const QORStandInChecks::ElementValues& values, int sign) {
  const uint64_t times = static_cast<uint64_t>(static_cast<int64_t>(sign));
  g_sums.objectSum += times * values.object;
  if (!values.component) return;
  g_sums.componentSum += times * *values.component;
  g_sums.components += static_cast<size_t>(times);
}

void Uncount(const void* key) {
  if (!g_digesting) return;
  const auto found = Valued().find(key);
  if (found == Valued().end()) return;
  Sum(found->second, -1);
  Valued().erase(found);
}

void Enter(const void* key, Entry entry) {
  entry.born = ++g_born;
  Uncount(key);
  MarkStale(key, Live().Put(key, entry));
}

void Leave(const void* key) {
  Uncount(key);
  Live().Erase(key);
}

const char* NameOf(const Entry& e) { return e.fixedName ? e.fixedName : e.object->IsA(); }

bool g_quarantine = false;
std::vector<void*>& Quarantine() {
  static auto* blocks = new std::vector<void*>;  // never destroyed: lives as long as the process
  return *blocks;
}

// Geometry blocks carry this header in front of the value.
constexpr uint32_t kLive = 0x4C495645;  // "LIVE"
constexpr uint32_t kDead = 0x44454144;  // "DEAD"
struct alignas(16) GeometryHeader {
  GeometryHeader* prev;
  GeometryHeader* next;
  const char* kind;
  uint32_t state;
};
GeometryHeader g_geometry{&g_geometry, &g_geometry, nullptr, kLive};  // sentinel of the ring
size_t g_objectsMade = 0;
uint64_t g_geometryChanges = 0;

}  // namespace

namespace QORStandInChecks {

void ObjectBorn(const QORBaseUnknown* object, const int32_t* refs) {
  ++g_objectsMade;
  Enter(object, {nullptr, object, refs, 0, 0, 0});
}

void ObjectGone(const QORBaseUnknown* object) { Leave(object); }

void PlainBorn(const void* object, const char* className, const int32_t* refs) {
  ++g_objectsMade;
  Enter(object, {className, nullptr, refs, 0, 0, 0});
}

void PlainGone(const void* object) { Leave(object); }

// Every AddRef and Release passes here: the object's count is about to change.
void CheckLive(const void* object, const char* operation) {
  Entry* entry = Live().Find(object);
  if (!entry) QORStandInFatal(operation, "an object already destroyed");
  MarkStale(object, *entry);
}

void ObjectChanged(const void* object) {
  if (!g_digesting) return;
  if (Entry* entry = Live().Find(object)) MarkStale(object, *entry);
}

bool BeginDestruction(const void* object) {
  Entry* found = Live().Find(object);
  if (!found || found->dying) return false;
  found->dying = 1;
  return true;
}

void Free(void* p) {
  if (!p) return;
  if (g_quarantine)
    Quarantine().push_back(p);
  else
    std::free(p);
}

void* GeometryAllocate(size_t size, const char* kind) noexcept {
  void* block = std::malloc(sizeof(GeometryHeader) + size);
  if (!block) return nullptr;
  ++g_geometryChanges;
  auto* header = new (block) GeometryHeader{g_geometry.prev, &g_geometry, kind, kLive};
  g_geometry.prev->next = header;
  g_geometry.prev = header;
  return header + 1;
}

void GeometryFree(void* p, const char* kind) {
  if (!p) return;
  auto* header = static_cast<GeometryHeader*>(p) - 1;
  if (header->state != kLive)
    QORStandInFatal("a geometry value freed twice, or never handed out by the platform", kind);
  ++g_geometryChanges;
  header->prev->next = header->next;
  header->next->prev = header->prev;
  header->state = kDead;
  Free(header);
}

std::vector<LedgerEntry> LiveInOrder() {
  std::vector<const Entry*> entries;
  entries.reserve(Live().Size());
  Live().Each([&entries](const Entry& entry) { entries.push_back(&entry); });
  std::sort(entries.begin(), entries.end(),
            [](const Entry* a, const Entry* b) { return a->born < b->born; });
  std::vector<LedgerEntry> live;
  live.reserve(entries.size());
  for (const Entry* e : entries) live.push_back({NameOf(*e), e->object, e->refs ? *e->refs : 0});
  return live;
}

LiveSums SumLive(ElementValues (*value)(const LedgerEntry&)) {
  if (!g_digesting) {
    g_digesting = true;
    RevalueAll();
  }
  for (const void* key : Stale()) {
    Entry* e = Live().Find(key);
    if (!e || !e->stale) continue;
    e->stale = false;
    const auto [kept, made] = Valued().try_emplace(key);
    if (!made) Sum(kept->second, -1);
    kept->second = value({NameOf(*e), e->object, e->refs ? *e->refs : 0});
    Sum(kept->second, 1);
  }
  Stale().clear();
  g_sums.objects = Live().Size();
  return g_sums;
}

void RevalueAll() {
  Live().EachWithKey([](const void* key, Entry& e) { MarkStale(key, e); });
}

uint64_t GeometryChanges() { return g_geometryChanges; }

std::vector<const char*> LiveGeometryKinds() {
  std::vector<const char*> live;
  for (const GeometryHeader* h = g_geometry.next; h != &g_geometry; h = h->next)
    live.push_back(h->kind);
  return live;
}

}  // namespace QORStandInChecks

namespace QORStandIn {

std::vector<LiveObject> LiveObjects() {
  std::vector<LiveObject> live;
  for (const QORStandInChecks::LedgerEntry& e : QORStandInChecks::LiveInOrder())
    live.push_back({e.className, e.refs});
  return live;
}

std::vector<std::string> LiveGeometry() {
  const std::vector<const char*> kinds = QORStandInChecks::LiveGeometryKinds();
  return {kinds.begin(), kinds.end()};
}

size_t LiveCount() {
  size_t count = Live().Size();
  for (const GeometryHeader* h = g_geometry.next; h != &g_geometry; h = h->next) ++count;
  return count;
}

size_t ObjectsMade() { return g_objectsMade; }

bool AuditClean() { return Live().Size() == 0 && g_geometry.next == &g_geometry; }

std::vector<AuditRow> AuditRows() {
  std::map<std::string, AuditRow> rows;
  const auto count = [&rows](const std::string& name, int refs) {
    AuditRow& row = rows.try_emplace(name, AuditRow{name, 0, 0}).first->second;
    row.objects++;
    row.refs += refs;
  };
  for (const LiveObject& o : LiveObjects()) count(o.className, o.refs);
  for (const std::string& kind : LiveGeometry()) count(kind + " (platform heap)", 0);
  std::vector<AuditRow> table;
  for (const auto& [name, row] : rows) table.push_back(row);
  return table;
}

std::string AuditTable() {
  std::ostringstream out;
  for (const AuditRow& row : AuditRows())
    out << "  " << row.className << ": " << row.objects << " alive, " << row.refs
        << " references\n";
  return out.str();
}

void SetQuarantine(bool on) {
  g_quarantine = on;
  if (!on) FlushQuarantine();
}

void FlushQuarantine() {
  for (void* p : Quarantine()) std::free(p);
  Quarantine().clear();
}

}  // namespace QORStandIn
