// What the ledger holds, for the checks' own use (the audit, the world's digest).
#ifndef QORStandInLedger_h
#define QORStandInLedger_h

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QORBaseUnknown;

namespace QORStandInChecks {

struct LedgerEntry {
  const char* className;
  const QORBaseUnknown* object;  // null for a reference-counted object that is not one
  int refs;
};
// The live objects, in the order they were made.
std::vector<LedgerEntry> LiveInOrder();
// What a live object adds to the world's digest: its own value, and, for a
// component of the model, the component's.
struct ElementValues {
  uint64_t object = 0;
  std::optional<uint64_t> component;
};
struct LiveSums {
  size_t objects = 0, components = 0;
  uint64_t objectSum = 0, componentSum = 0;
};
// The sums of every live object's values. From the first call on, the ledger
// keeps each object's values and asks `value` again only for the objects entered, counted up or
// down (every AddRef and Release checks its object) or changed
// (ObjectChanged) since the last call, so that the cost is that of the
// changes rather than of the world; `value` is the same function at every call.
LiveSums SumLive(ElementValues (*value)(const LedgerEntry&));
// Every live object valued again at the next SumLive.
void RevalueAll();
// The kinds of the live geometry values, in the order they were allocated.
std::vector<const char*> LiveGeometryKinds();
// How many geometry values were allocated or freed since the process began:
// while it stays, so do the live ones.
uint64_t GeometryChanges();

}  // namespace QORStandInChecks

#endif
