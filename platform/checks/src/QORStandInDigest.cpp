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

// The objects in the order made, and each component of the model with its data.
void DescribeLedger(QORStandInStateWriter& objects, QORStandInStateWriter& model) {
  const std::vector<QORStandInChecks::LedgerEntry> live = QORStandInChecks::LiveInOrder();
  objects.Add(live.size());
  for (const QORStandInChecks::LedgerEntry& e : live) {
    objects.Add(e.className);
    objects.Add(e.refs);
    if (e.object && typeid(*e.object) == typeid(QORModelObject))
      static_cast<const QORModelObject*>(e.object)->Describe(model);
  }
  const std::vector<const char*> geometry = QORStandInChecks::LiveGeometryKinds();
  objects.Add(geometry.size());
  for (const char* kind : geometry) objects.Add(kind);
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
