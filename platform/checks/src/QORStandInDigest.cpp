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

// The ledger's objects kept by address, in no order that two processes
// share: each object is an element of a set, and the set the sum of their
// values. A component of the model is told by its id, the others by their
// class and reference count.
void DescribeLedger(QORStandInStateWriter& objects, QORStandInStateWriter& model) {
  size_t count = 0, components = 0;
  uint64_t objectSum = 0, componentSum = 0;
  QORStandInChecks::VisitLive([&](const QORStandInChecks::LedgerEntry& e) {
    ++count;
    objectSum += ElementValue([&](QORStandInStateWriter& w) {
      w.AddName(e.className);
      w.Add(e.refs);
    });
    if (e.object && typeid(*e.object) == typeid(QORModelObject)) {
      ++components;
      componentSum += ElementValue([&](QORStandInStateWriter& w) {
        static_cast<const QORModelObject*>(e.object)->Describe(w);
        w.Add(e.refs);
      });
    }
  });
  objects.Add(count);
  objects.AddValue(objectSum);
  model.Add(components);
  model.AddValue(componentSum);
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

}  // namespace QORStandIn
