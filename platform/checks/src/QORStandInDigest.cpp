// The world's digest: the ledger, the model's components, the services'
// state, the logs and the effects log, each folded by a writer of its own,
// each kept from one digest to the next and folded again where it changed.
#include "QORBaseUnknown.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInChecks.h"
#include "QORStandInEffects.h"
#include "QORStandInLedger.h"
#include "QORStandInState.h"
#include "QORSystem.h"

#include <algorithm>
#include <typeinfo>

namespace {

// What an element of an unordered set adds to the set's sum.
template <class Describe>
uint64_t ElementValue(const Describe& describe) {
  QORStandInStateWriter element;
  describe(element);
  return element.Value();
}

// What a live object adds to the sums: each object is an element of a set
// (the ledger keeps them by address, in no order that two processes share),
// and the set the sum of their values. A component of the model is told by
// its id, the others by their class and reference count.
QORStandInChecks::ElementValues ValuesOf(const QORStandInChecks::LedgerEntry& e) {
  QORStandInChecks::ElementValues values;
  values.object = ElementValue([&](QORStandInStateWriter& w) {
    w.AddName(e.className);
    w.Add(e.refs);
  });
  if (e.object && typeid(*e.object) == typeid(QORModelObject))
    values.component = ElementValue([&](QORStandInStateWriter& w) {
      static_cast<const QORModelObject*>(e.object)->Describe(w);
      w.Add(e.refs);
    });
  return values;
}

// What the live geometry values add to the objects' part: their count and
// their kinds in the order they were allocated, folded again only when a
// value was allocated or freed since (a value freed and another made at the
// same place counts twice).
uint64_t GeometryValue(bool afresh) {
  static uint64_t folded = 0, changes = 0;
  static bool kept = false;
  if (kept && !afresh && changes == QORStandInChecks::GeometryChanges()) return folded;
  const std::vector<const char*> geometry = QORStandInChecks::LiveGeometryKinds();
  QORStandInStateWriter value;
  value.Add(geometry.size());
  for (const char* kind : geometry) value.AddName(kind);
  folded = value.Value();
  changes = QORStandInChecks::GeometryChanges();
  kept = true;
  return folded;
}

void DescribeLedger(QORStandInStateWriter& objects, QORStandInStateWriter& model, bool afresh) {
  const QORStandInChecks::LiveSums sums = QORStandInChecks::SumLive(&ValuesOf);
  objects.Add(sums.objects);
  objects.AddValue(sums.objectSum);
  model.Add(sums.components);
  model.AddValue(sums.componentSum);
  objects.AddValue(GeometryValue(afresh));
}

// The lists that only grow until they are emptied, each emptied since the
// last digest listed once (so that the list stays as short as they are few,
// whether or not a digest is ever asked for).
std::vector<const void*>& EmptiedLists() {
  static auto* emptied = new std::vector<const void*>;  // lives as long as the process
  return *emptied;
}

// A list that only grows until it is emptied, folded as it grows: the
// entries folded so far and their running hash. A digest folds the entries
// appended since the last one, and all of them again once the list was
// emptied (the stand-in says so: nothing else changes an entry), so that
// the list's part costs what was appended since.
template <class Entry>
class GrowingList {
 public:
  using Fold = void (*)(QORStandInStateWriter& hash, const Entry& entry);
  GrowingList(const std::vector<Entry>& list, Fold fold) : _list(list), _fold(fold) {}

  // Writes the list's length and its entries' hash into `part`.
  void Describe(QORStandInStateWriter& part, bool afresh) {
    std::vector<const void*>& emptied = EmptiedLists();
    const auto found = std::find(emptied.begin(), emptied.end(), &_list);
    const bool wasEmptied = found != emptied.end();
    if (wasEmptied) emptied.erase(found);
    if (afresh || wasEmptied || _folded > _list.size()) {
      _folded = 0;
      _hash = {};
    }
    for (; _folded < _list.size(); ++_folded) _fold(_hash, _list[_folded]);
    part.Add(_list.size());
    part.AddValue(_hash.Value());
  }

 private:
  const std::vector<Entry>& _list;
  Fold _fold;
  size_t _folded = 0;
  QORStandInStateWriter _hash;
};

void FoldLine(QORStandInStateWriter& hash, const std::string& line) { hash.Add(line); }

void FoldShortAssertion(QORStandInStateWriter& hash, const QORStandIn::ShortAssertion& a) {
  hash.Add(a.file);
  hash.Add(a.line);
}

void FoldEffect(QORStandInStateWriter& hash, const QORStandIn::Effect& e) {
  hash.Add(e.object);
  hash.Add(e.what);
  hash.Add(e.value);
}

void DescribeLogs(QORStandInStateWriter& logs, bool afresh) {
  static GrowingList<std::string> error(QORStandIn::ErrorLog(), &FoldLine),
      abend(QORStandIn::AbendLog(), &FoldLine);
  static GrowingList<QORStandIn::ShortAssertion> shortAssertions(QORStandIn::ShortAssertions(),
                                                                 &FoldShortAssertion);
  logs.Add(QORDevelopmentStage(0));
  error.Describe(logs, afresh);
  abend.Describe(logs, afresh);
  shortAssertions.Describe(logs, afresh);
}

void DescribeEffects(QORStandInStateWriter& effects, bool afresh) {
  static GrowingList<QORStandIn::Effect> all(QORStandIn::Effects(), &FoldEffect);
  all.Describe(effects, afresh);
}

QORStandIn::WorldDigest Digest(bool afresh) {
  QORStandInStateWriter objects, model, session, logs, effects;
  DescribeLedger(objects, model, afresh);
  for (const auto& [name, describe] : QORStandInStateDescribers()) {
    session.Add(name);
    describe(session);
  }
  DescribeLogs(logs, afresh);
  DescribeEffects(effects, afresh);
  return {objects.Value(), model.Value(), session.Value(), logs.Value(), effects.Value()};
}

}  // namespace

namespace QORStandIn {

WorldDigest DigestWorld() { return Digest(false); }

WorldDigest DigestWorldAfresh() {
  QORStandInChecks::RevalueAll();
  return Digest(true);
}

}  // namespace QORStandIn

namespace QORStandInChecks {

void ListEmptied(const void* list) {
  std::vector<const void*>& emptied = EmptiedLists();
  if (std::find(emptied.begin(), emptied.end(), list) == emptied.end()) emptied.push_back(list);
}

}  // namespace QORStandInChecks
