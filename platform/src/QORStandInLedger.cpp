// The live-object ledger: every reference-counted object and every geometry
// value from the platform heap is linked in while it lives.
#include "QORStandIn.h"
#include "QORMath.h"
#include "QORStandInInternal.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <sstream>

namespace {

// Tracks live objects and geometry values in two doubly linked rings, so that leaks can be listed
// and use after destruction can be reported. Entering links a record and marks it kLive; leaving
// unlinks it and marks it kDead, and the checks abort the process on a state they do not accept.
// Freed blocks either go back to the heap or wait in the quarantine, where their dead marks stay
// readable. Nothing here takes a lock.
constexpr uint32_t kLive = 0x4C495645;   // "LIVE"
constexpr uint32_t kDying = 0x44594E47;  // "DYNG"
constexpr uint32_t kDead = 0x44454144;   // "DEAD"

QORAuditLink g_objects;  // sentinel of the ring of live objects
bool g_quarantine = false;
std::vector<void*>& Quarantine() {
  static auto* blocks = new std::vector<void*>;  // never destroyed: lives as long as the process
  return *blocks;
}

// Inserts before the sentinel, that is at the tail, so a ring holding A becomes A, B after linking
// B and listings run oldest first. The head is closed on itself at its first use.
void Link(QORAuditLink& head, QORAuditLink& link) {
  if (!head.next) head.next = head.prev = &head;
  link.next = &head;
  link.prev = head.prev;
  head.prev->next = &link;
  head.prev = &link;
}

// Clearing both pointers makes a second Unlink of the same record do nothing.
void Unlink(QORAuditLink& link) {
  if (link.prev) link.prev->next = link.next;
  if (link.next) link.next->prev = link.prev;
  link.prev = link.next = nullptr;
}

template <class F>
void ForEach(const QORAuditLink& head, F f) {
  // A head that was never linked to still has a null next, which means an empty ring.
  if (!head.next) return;
  // The next pointer is read after f returns, so f must not unlink the record it is given.
  for (const QORAuditLink* l = head.next; l != &head; l = l->next) f(*l);
}

const char* NameOf(const QORAuditLink& link) {
  // Records without a fixed name ask their owner for its class name, so they need the owner that
  // Enter sets.
  if (link.fixedName) return link.fixedName;
  return QORAuditAccess::Object(link)->IsA();
}

// Geometry blocks carry this header in front of the value.
struct alignas(16) GeometryHeader {
  // The alignment pads the header to a multiple of 16 bytes, so the value behind it keeps the
  // block's 16-byte alignment.
  QORAuditLink link;
};
QORAuditLink g_geometry;

}  // namespace

namespace QORStandIn {

// The ledger keeps the refs pointer and reads it at each listing, so the counter must stay valid
// until AuditLeave.
void AuditEnter(QORAuditLink& link, const char* className, const int32_t* refs) {
  link.fixedName = className;
  link.refs = refs;
  link.state = kLive;
  Link(g_objects, link);
}

void AuditLeave(QORAuditLink& link) {
  Unlink(link);
  link.state = kDead;
}

void AuditCheckLive(const QORAuditLink& link, const char* operation) {
  // A dying object passes too, since its destructor may still call its own operations.
  if (link.state == kLive || link.state == kDying) return;
  AuditFatal(operation, link.fixedName ? link.fixedName : "an object already destroyed");
}

void AuditFatal(const char* message, const char* className) {
  std::fprintf(stderr, "QORStandIn ledger: %s (%s)\n", message, className ? className : "?");
  std::fflush(stderr);
  std::abort();
}

std::vector<LiveObject> LiveObjects() {
  std::vector<LiveObject> live;
  // The count is the one at this moment; a record without a counter is listed with 0.
  ForEach(g_objects, [&](const QORAuditLink& l) { live.push_back({NameOf(l), l.refs ? *l.refs : 0}); });
  return live;
}

std::vector<std::string> LiveGeometry() {
  std::vector<std::string> live;
  ForEach(g_geometry, [&](const QORAuditLink& l) { live.push_back(l.fixedName); });
  return live;
}

bool AuditClean() { return LiveObjects().empty() && LiveGeometry().empty(); }

// Sums the listing by name: two objects of one class with 1 and 3 references give "2 alive, 4
// references". Geometry has no counts, so its rows show 0 references.
std::string AuditTable() {
  struct Row {
    int objects = 0;
    int refs = 0;
  };
  std::map<std::string, Row> rows;
  for (const LiveObject& o : LiveObjects()) {
    rows[o.className].objects++;
    rows[o.className].refs += o.refs;
  }
  for (const std::string& kind : LiveGeometry()) rows[kind + " (platform heap)"].objects++;
  std::ostringstream out;
  for (const auto& [name, row] : rows)
    out << "  " << name << ": " << row.objects << " alive, " << row.refs << " references\n";
  return out.str();
}

void SetQuarantine(bool on) {
  g_quarantine = on;
  // Turning the quarantine off releases every block held so far.
  if (!on) FlushQuarantine();
}

void FlushQuarantine() {
  for (void* p : Quarantine()) std::free(p);
  Quarantine().clear();
}

}  // namespace QORStandIn

// ---- objects ---------------------------------------------------------------

void QORAuditAccess::Enter(QORBaseUnknown& object) {
  object._audit.owner = &object;
  object._audit.refs = &object._refCount;
  object._audit.state = kLive;
  Link(g_objects, object._audit);
}

void QORAuditAccess::Leave(QORBaseUnknown& object) { QORStandIn::AuditLeave(object._audit); }

void QORAuditAccess::CheckLive(const QORBaseUnknown& object, const char* operation) {
  if (object._audit.state == kLive || object._audit.state == kDying) return;
  QORStandIn::AuditFatal(operation, "an object already destroyed");
}

// The first call marks the object kDying; a nested call during destruction gets false and must not
// destroy it again.
bool QORAuditAccess::BeginDestruction(QORBaseUnknown& object) {
  if (object._audit.state == kDying) return false;
  object._audit.state = kDying;
  return true;
}

const QORBaseUnknown* QORAuditAccess::Object(const QORAuditLink& link) {
  return static_cast<const QORBaseUnknown*>(link.owner);
}

void* QORStandInAllocate(size_t size) noexcept { return std::malloc(size); }

void QORStandInFree(void* p) {
  if (!p) return;
  if (g_quarantine)
    Quarantine().push_back(p);
  else
    std::free(p);
}

// ---- geometry heap ---------------------------------------------------------

void* QORStandInGeometryAllocate(size_t size, const char* kind) noexcept {
  // One block holds the header and the value; the caller receives the address just past the
  // header.
  void* block = std::malloc(sizeof(GeometryHeader) + size);
  if (!block) return nullptr;
  auto* header = new (block) GeometryHeader;
  header->link.fixedName = kind;
  header->link.state = kLive;
  Link(g_geometry, header->link);
  return header + 1;
}

void* QORGeometryAllocate(size_t size, const char* kind) noexcept {
  // The kind doubles as the fault point's name, and an injected fault looks like exhausted memory.
  if (QORStandIn::FaultShouldFail(kind)) return nullptr;
  return QORStandInGeometryAllocate(size, kind);
}

void QORGeometryFree(void* p, const char* kind) {
  if (!p) return;
  // Steps back to the header, so p must be exactly the pointer that the allocation returned.
  auto* header = static_cast<GeometryHeader*>(p) - 1;
  if (header->link.state != kLive)
    QORStandIn::AuditFatal("a geometry value freed twice, or never handed out by the platform",
                           kind);
  Unlink(header->link);
  // Marked dead before the block is released, so a quarantined block that is freed again fails the
  // state check above.
  header->link.state = kDead;
  QORStandInFree(header);
}
