// What the ledger holds, for the checks' own use (the audit, the world's digest).
#ifndef QORStandInLedger_h
#define QORStandInLedger_h

#include <functional>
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
// Each live object, in no particular order: cheaper than LiveInOrder.
void VisitLive(const std::function<void(const LedgerEntry&)>& visit);
// The kinds of the live geometry values, in the order they were allocated.
std::vector<const char*> LiveGeometryKinds();

}  // namespace QORStandInChecks

#endif
