// The stand-in's checks themselves: the ledger sees what a test leaves
// behind, stops at over-release and bad frees, and the sweep fails every call.
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIKEVSet.h"
#include "QORKEVSetModel.h"
#include "QORMath.h"
#include "QORStandInChecks.h"

#include <cstdlib>

namespace {

using namespace kevtest;

// Leaves references, an extension and a plane behind on purpose and reads the ledger back through
// AuditClean and AuditTable, then lets them go within the same test. The death tests commit a bad
// release or free and match the message of the stop. The sweep tests hand a small operation to
// RunFaultSweep, which returns the names of the platform calls made under Measure and reports a
// result for each step it runs.
class Audit : public KEVTest {};

TEST_F(Audit, SeesAReferenceLeftBehindAndNamesItsClass) {
  QORModelObject* view = QORModelObject::Create("QORTPSView");
  // This pair cancels out, so the table has to show just the reference that Create handed over.
  view->AddRef();
  view->Release();
  EXPECT_FALSE(QORStandIn::AuditClean());
  const std::string table = QORStandIn::AuditTable();
  EXPECT_NE(table.find("QORTPSView: 1 alive, 1 references"), std::string::npos) << table;
  view->Release();
  EXPECT_TRUE(QORStandIn::AuditClean());
}

TEST_F(Audit, SeesAnExtensionHeldTooLong) {
  ModelRef view = Make("QORTPSView");
  void* raw = nullptr;
  ASSERT_EQ(view->QueryInterface(IID_QORIDbsMasterViewObject, &raw), S_OK);
  const std::string table = QORStandIn::AuditTable();
  EXPECT_NE(table.find("QORETPSViewDbsMasterViewObject: 1 alive, 1 references"), std::string::npos)
      << table;
  // The extension holds a reference on its component, so the view counts two: the one of the
  // ModelRef and the one of the extension.
  EXPECT_NE(table.find("QORTPSView: 1 alive, 2 references"), std::string::npos) << table;
  static_cast<QORBaseUnknown*>(raw)->Release();
}

TEST_F(Audit, SeesAPlaneNotFreed) {
  QORMathPlane* plane = new QORMathPlane;
  ASSERT_TRUE(plane);
  EXPECT_FALSE(QORStandIn::AuditClean());
  // A plane has no reference count, so its row in the table ends at the number alive.
  EXPECT_NE(QORStandIn::AuditTable().find("QORMathPlane (platform heap): 1 alive"),
            std::string::npos);
  delete plane;
  EXPECT_TRUE(QORStandIn::AuditClean());
}

using AuditDeathTest = Audit;

// What a stop says: the ledger's message, or in a sanitizer build the
// sanitizer's, when it sees the fault first. GoogleTest's expressions on
// Windows have no alternatives, and no sanitizer runs there.
std::string StopMessage(const std::string& ledger, const std::string& sanitizer) {
#if GTEST_USES_POSIX_RE
  // Joins the two into one expression, for example "freed twice|double-free|use-after-free", so
  // either message is accepted.
  return ledger + "|" + sanitizer;
#else
  static_cast<void>(sanitizer);
  return ledger;
#endif
}

TEST_F(AuditDeathTest, ReleasingBelowZeroStops) {
  // The statement runs in a child process, so the faulty release leaves the ledger of this process
  // as it was.
  EXPECT_DEATH(
      {
        QORModelObject* view = QORModelObject::Create("QORTPSView");
        view->Release();
        view->Release();
      },
      StopMessage("released below zero", "use-after-free|invalid vptr"));
}

TEST_F(AuditDeathTest, FreeingAPlaneTwiceStops) {
  EXPECT_DEATH(
      {
        QORMathPlane* plane = new QORMathPlane;
        delete plane;
        delete plane;
      },
      StopMessage("freed twice", "double-free|use-after-free"));
}

TEST_F(AuditDeathTest, FreeingAPointThePlatformNeverHandedOutStops) {
  // The stray pointer lies 128 bytes into a zeroed block of 256, so the memory on both sides of it
  // belongs to the block.
  EXPECT_DEATH(
      {
        char* block = static_cast<char*>(std::calloc(1, 256));
        QORMathPoint* volatile stray = reinterpret_cast<QORMathPoint*>(block + 128);
        delete stray;
      },
      StopMessage("never handed out", "AddressSanitizer"));
}

class Sweep : public KEVTest {};

// A small operation: obtain the set's upgrade flag through its interface.
HRESULT AskUpgradable(QORBaseUnknown* set) {
  QORIKEVSet_var kevSet(set);
  // An interface not given and a failed call both end as E_UNEXPECTED, so the result is the same
  // whichever of the two calls fails.
  if (!kevSet) return E_UNEXPECTED;
  unsigned char flag = 0;
  return kevSet->IsUpgradable(flag) < 0 ? E_UNEXPECTED : (flag ? S_OK : S_FALSE);
}

TEST_F(Sweep, FindsAndFailsEveryPlatformCallOfAnOperation) {
  std::vector<SweepStep> steps;
  const auto calls = RunFaultSweep(
      [](SweepRun& run) {
        ModelRef set = Make("QORTPSSet");
        set->Data<QORKEVSetModel>().upgradable = true;
        const HRESULT hr = run.Measure([&] { return AskUpgradable(set); });
        // In the other runs a call has failed on purpose, so S_OK can be expected only here.
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
        }
      },
      [&](const SweepStep& step) { steps.push_back(step); });
  EXPECT_EQ(calls,
            (std::vector<std::string>{"QueryInterface(QORIKEVSet)", "QORIKEVSet::IsUpgradable"}));
  // The two calls make four steps. The count is asserted first because the loop below would pass
  // on an empty list.
  ASSERT_EQ(steps.size(), 4u);
  for (const SweepStep& step : steps) EXPECT_EQ(step.result, E_UNEXPECTED) << step.operation;
}

TEST_F(Sweep, FailsTheModuleExtensionsCreationAlongTheWay) {
  const auto calls = RunFaultSweep(
      [](SweepRun& run) {
        ModelRef view = Make("QORTPSView");
        // The view is made outside Measure, so the list holds only the calls of the query.
        run.Measure([&] {
          QORIDbsMasterViewObject_var master(view.get());
          return master ? S_OK : E_NOINTERFACE;
        });
      },
      [](const SweepStep& step) { EXPECT_EQ(step.result, E_NOINTERFACE); });
  // One cast of a handle passes through the query, the creation of the extension and its
  // allocation. A failure in any of them leaves the handle null, which the operation turns into
  // E_NOINTERFACE.
  EXPECT_EQ(calls, (std::vector<std::string>{"QueryInterface(QORIDbsMasterViewObject)",
                                             "ToCreateBOA", "QORBaseUnknown::operator new"}));
}

}  // namespace
