// The master view object of an annotation view: the one the master-view
// service names, or the view itself.
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORIDbsMasterViewObject.h"
#include "QORITPSView.h"
#include "QORMasterViewModel.h"
#include "QORStandInChecks.h"

#include <algorithm>
#include <functional>

namespace {

using namespace kevtest;

// Runs `operation` with the first call to the named platform operation failed.
HRESULT WithFailed(const std::string& name, const std::function<HRESULT()>& operation) {
  // The operation runs twice. This first run fails nothing and records the platform calls made,
  // which gives the named call a position; the second run fails the call at that position. The
  // operation must therefore make the same calls both times and restore its own starting state, as
  // `fromEarlier` does below.
  QORStandIn::FaultRecord();
  operation();
  const auto trace = QORStandIn::FaultTrace();
  QORStandIn::FaultDisarm();
  const auto at = std::find(trace.begin(), trace.end(), name);
  EXPECT_NE(at, trace.end()) << name << " is never called";
  // Drops what the recording run reported, so the caller's check on the reports sees the failing
  // run alone.
  QORStandIn::ClearLogs();
  // Positions to fail count from one while the trace is indexed from zero: a call found at index 1
  // is armed as 2.
  QORStandIn::FaultArm(static_cast<int>(at - trace.begin()) + 1, QORStandIn::FaultMode::Transient);
  const HRESULT hr = operation();
  QORStandIn::FaultDisarm();
  return hr;
}

class MasterViewObject : public KEVTest {
 protected:
  void SetUp() override {
    KEVTest::SetUp();
    view = Make("QORTPSView", "view");
    master = Make("QORTPSView", "master");
    earlier = Make("QORTPSView", "earlier");
  }
  // The handles are members and would outlive the base tear-down, so they are emptied before it
  // runs.
  void TearDown() override {
    view.Reset(nullptr);
    master.Reset(nullptr);
    earlier.Reset(nullptr);
    KEVTest::TearDown();
  }

  // A view that does not hand out the interface answers E_NOINTERFACE here, a result none of the
  // tests using this helper expects, so it cannot pass for an answer of the method.
  HRESULT Ask(QORBaseUnknown_var& answer) {
    QORIDbsMasterViewObject_var mvo(view.get());
    EXPECT_TRUE(mvo.get());
    return mvo ? mvo->GetMasterViewObject(answer) : E_NOINTERFACE;
  }

  ModelRef view, master, earlier;
};

TEST_F(MasterViewObject, AViewWithoutAMasterIsItsOwnReplacingWhatTheHandleHeld) {
  // The handle starts out holding another object, so an answer that was not written would show up
  // as `earlier`.
  QORBaseUnknown_var answer(earlier.get());
  EXPECT_EQ(Ask(answer), S_OK);
  EXPECT_EQ(answer.get(), view.get());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MasterViewObject, TheRecordedMasterIsNamedAndNoReferenceStays) {
  view->Data<QORMasterViewModel>().master = master.get();
  // Both counts are taken before the handle exists; the checks after the inner block then show the
  // net effect of asking and of dropping the answer.
  const int viewRefs = RefsOf(view), masterRefs = RefsOf(master);
  {
    QORBaseUnknown_var answer(earlier.get());
    QORStandIn::FaultRecord();
    EXPECT_EQ(Ask(answer), S_OK);
    const auto trace = QORStandIn::FaultTrace();
    QORStandIn::FaultDisarm();
    EXPECT_EQ(answer.get(), master.get());
    // Exactly one service is made and asked once. A second call would still give the right master,
    // so only the trace can show it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "QORTPSInstantiateComponent"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "QORITPSMasterViewService::GetMasterView"), 1);
    EXPECT_EQ(RefsOf(master), masterRefs + 1);  // the answer's own
  }
  EXPECT_EQ(RefsOf(view), viewRefs);
  EXPECT_EQ(RefsOf(master), masterRefs);
  EXPECT_TRUE(Reports().empty());
}

// Success does not promise an object: the result is S_OK, yet the handle goes from `earlier` to
// null. A caller has to check both the result and the handle.
TEST_F(MasterViewObject, AMasterWithoutTheBaseInterfaceLeavesTheAnswerNullWithoutAReport) {
  view->Data<QORMasterViewModel>().master = master.get();
  master->Withhold(CLSID_QORBaseUnknown);
  QORBaseUnknown_var answer(earlier.get());
  EXPECT_EQ(Ask(answer), S_OK);
  EXPECT_FALSE(answer.get());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MasterViewObject, WithoutTheViewOrTheServiceTheHandleIsLeftAsItWas) {
  QORBaseUnknown_var answer(earlier.get());
  view->Withhold(IID_QORITPSView);
  EXPECT_EQ(Ask(answer), E_UNEXPECTED);
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{"ON POINTER |"});
  // The view gets its interface back so that the next failure can come from the service alone.
  view->Grant(IID_QORITPSView);

  // The recording run inside WithFailed succeeds and puts the view into the handle. Without this
  // assignment the failing run would start from the view, and the last check could not tell an
  // untouched handle from a changed one.
  const auto fromEarlier = [&] {
    answer = earlier.get();
    return Ask(answer);
  };
  EXPECT_EQ(WithFailed("QORTPSInstantiateComponent", fromEarlier), E_UNEXPECTED);
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{"ON POINTER |"});
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].file, SourceFileOf("QORETPSViewDbsMasterViewObject"));
  EXPECT_EQ(answer.get(), earlier.get());
}

class MasterViewSweep : public KEVTest {};

TEST_F(MasterViewSweep, EveryFailedCallGivesAnAnswerOrAReportAndLeavesNothingAlive) {
  for (bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "a recorded master" : "no master");
    // Each run builds its own objects, so nothing that an earlier fault left behind can reach the
    // next one.
    const auto calls = RunFaultSweep(
        [&](SweepRun& run) {
          ModelRef view = Make("QORTPSView", "view");
          ModelRef master = Make("QORTPSView", "master");
          if (recorded) view->Data<QORMasterViewModel>().master = master.get();
          ModelRef earlier = Make("QORTPSView", "earlier");
          QORBaseUnknown_var answer(earlier.get());
          // Getting the interface handle is measured too, so a fault there is part of the sweep;
          // it comes out as E_NOINTERFACE.
          const HRESULT hr = run.Measure([&] {
            QORIDbsMasterViewObject_var mvo(view.get());
            return mvo ? mvo->GetMasterViewObject(answer) : E_NOINTERFACE;
          });
          if (run.Unfaulted()) {
            EXPECT_EQ(hr, S_OK);
          }
          // The handle changes only on success.
          if (hr < 0) {
            EXPECT_EQ(answer.get(), earlier.get());
          }
        },
        [](const SweepStep& step) {
          // These two calls come before the service can be asked. Failing either is an error with
          // one report, while a fault at another call has to pass in silence, with S_OK or without
          // the interface.
          const bool failedBeforeAsking = step.operation == "QueryInterface(QORITPSView)" ||
                                          step.operation == "QORTPSInstantiateComponent";
          if (failedBeforeAsking) {
            EXPECT_EQ(step.result, E_UNEXPECTED);
            ASSERT_EQ(step.reports.size(), 1u);
            EXPECT_EQ(step.reports[0].kind + "|" + step.reports[0].detail, "ON POINTER |");
          } else {
            EXPECT_TRUE(step.result == S_OK || step.result == E_NOINTERFACE) << step.operation;
            EXPECT_TRUE(step.reports.empty()) << step.operation;
          }
        });
    // The branches above depend on the spelling of the operation names. Finding each name once
    // among the calls shows that the sweep really reached it.
    for (const char* call : {"QueryInterface(QORITPSView)", "QORTPSInstantiateComponent",
                             "QORITPSMasterViewService::GetMasterView"})
      EXPECT_EQ(std::count(calls.begin(), calls.end(), call), 1) << call;
  }
}

}  // namespace
