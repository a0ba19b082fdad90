// The world's digest: the ledger, the model's components, the services'
// state, the logs and the effects log, each folded by a writer of its own.
#include "QORBaseUnknown.h"
#include "QORModel.h"
#include "QORStandIn.h"
#include "QORStandInChecks.h"
#include "QORStandInEffects.h"
#include "QORStandInLedger.h"
#include "QORStandInState.h"
#include "QORSystem.h"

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

void DescribeLedger(QORStandInStateWriter& objects, QORStandInStateWriter& model) {
  const QORStandInChecks::LiveSums sums = QORStandInChecks::SumLive(&ValuesOf);
  objects.Add(sums.objects);
  objects.AddValue(sums.objectSum);
  model.Add(sums.components);
  model.AddValue(sums.componentSum);
  // Geometry values are listed in the order they were allocated.
  const std::vector<const char*> geometry = QORStandInChecks::LiveGeometryKinds();
  objects.Add(geometry.size());
  for (const char* kind : geometry) objects.AddName(kind);
}

void DescribeLogs(QORStandInStateWriter& logs) {
  logs.Add(QORDevelopmentStage(0));
  for (const std::vector<std::string>* log : {&QORStandIn::ErrorLog(), &QORStandIn::AbendLog()}) {
    logs.Add(log->size());
    for (const std::string& line : *log) logs.Add(line);
  }
  logs.Add(QORStandIn::ShortAssertions().size());
  for (const QORStandIn::ShortAssertion& a : QORStandIn::ShortAssertions()) {
    logs.Add(a.file);
    logs.Add(a.line);
  }
}

void DescribeEffects(QORStandInStateWriter& effects) {
  effects.Add(QORStandIn::Effects().size());
  for (const QORStandIn::Effect& e : QORStandIn::Effects()) {
    effects.Add(e.object);
    effects.Add(e.what);
    effects.Add(e.value);
  }
}

}  // namespace

namespace QORStandIn {

WorldDigest DigestWorld() {
  QORStandInStateWriter objects, model, session, logs, effects;
  DescribeLedger(objects, model);
  for (const auto& [name, describe] : QORStandInStateDescribers()) {
    session.Add(name);
    describe(session);
  }
  DescribeLogs(logs);
  DescribeEffects(effects);
  return {objects.Value(), model.Value(), session.Value(), logs.Value(), effects.Value()};
}

WorldDigest DigestWorldAfresh() {
  QORStandInChecks::RevalueAll();
  return DigestWorld();
}

}  // namespace QORStandIn
