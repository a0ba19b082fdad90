// The session's frame context: none after a reset, until a test or scene enters one.
#include "QORFrmContext.h"
#include "QORStandInSession.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"
#include "QORStandInState.h"

// Keeps one context object and a flag that says whether the session shows it. Entering a context
// fills in the names and raises the flag, clearing does the reverse, and GetContext hands out the
// object's address only while the flag is up.
struct QORFrmContextWorld {
  QORFrmContext context;
  bool present = false;

  static QORFrmContextWorld& Get() {
    static QORFrmContextWorld* world = [] {
      auto* w = new QORFrmContextWorld;
      // Reset goes through Get, so it must not run before this initializer has returned.
      QORStandIn::OnReset(&Reset);
      return w;
    }();
    return *world;
  }
  static void Reset() { Set(false, "", ""); }
  // Entering and clearing both pass through here, so the flag and the two names change together.
  // The object is altered in place: a pointer obtained earlier then shows the new names.
  static void Set(bool present, const char* workshop, const char* workbench) {
    QORFrmContextWorld& w = Get();
    w.present = present;
    w.context._workshop = workshop;
    w.context._workbench = workbench;
  }
  static void Describe(QORStandInStateWriter& state) {
    const QORFrmContextWorld& w = Get();
    state.Add(w.present);
    state.Add(w.context._workshop.str());
    state.Add(w.context._workbench.str());
  }
};

namespace {
const QORStandInStateDescriber kDescribeContext{"frame context", &QORFrmContextWorld::Describe};
}  // namespace

QORFrmContext* QORFrmContext::GetContext() {
  if (QORStandInGate::Fails("QORFrmContext::GetContext")) return nullptr;
  QORFrmContextWorld& w = QORFrmContextWorld::Get();
  // The address belongs to the session and must not be deleted. A pointer kept past
  // ClearFrameContext still refers to a live object, now with empty names.
  return w.present ? &w.context : nullptr;
}

QORString QORFrmContext::GetWorkshopName() {
  if (QORStandInGate::Fails("QORFrmContext::GetWorkshopName")) return {};
  return _workshop;
}

QORString QORFrmContext::GetWorkbenchName() {
  if (QORStandInGate::Fails("QORFrmContext::GetWorkbenchName")) return {};
  return _workbench;
}

namespace QORStandIn {
void SetFrameContext(const char* workshop, const char* workbench) {
  QORFrmContextWorld::Set(true, workshop, workbench);
}
void ClearFrameContext() { QORFrmContextWorld::Reset(); }
}  // namespace QORStandIn
