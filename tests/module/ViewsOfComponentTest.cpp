// Which views an annotation object stands for, asked by the drafting side
// (QORIDbsViewsOfComponent) and by 3D markup (QORI3DMViewsOfComponent):
// the forwarders of sets, annotation views and extraction views, and the
// extraction view's own markup views with the walk of its view list.
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORITPSExtractionView.h"
#include "QORTPSExtractionViewModel.h"
#include "QORViewsOfComponentModel.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kevtest;
using List = QORListValQORBaseUnknown_var;
using Ids = std::vector<std::string>;
using ViewsMember = std::vector<QORBaseUnknown_var> QORViewsOfComponentModel::*;

// The ids of the components in the list, in order.
Ids IdsOf(const List& views) {
  // An entry with no model behind it is written as "?", so a bad entry shows up as a mismatch in
  // the compared ids instead of being dereferenced.
  Ids ids;
  // The platform list counts from 1, so the last valid index is Size() itself and an empty list
  // skips the loop.
  for (int i = 1; i <= views.Size(); ++i) {
    QORModelObject* model = QORModelOf(views[i].get());
    ids.push_back(model ? model->Id() : std::string("?"));
  }
  return ids;
}

// A caller's list that already holds one entry.
struct Prefilled {
  // Expected lists built on this start with "kept", so an operation that cleared, replaced or
  // prepended to the caller's list would fail the comparison.
  ModelRef kept = Make("QORTPSView", "kept");
  List views;
  Prefilled() { views.Append(kept.get()); }
};

// One operation as each interface names it, and what the platform's own
// implementation of sets and views appends for it.
struct Operation {
  // Also becomes the test name suffix through OperationName, so it has to be unique and made of
  // characters googletest accepts in a name.
  const char* name;
  // Only the GetSubViews and GetAdditionalViews rows pass the option on; the other lambdas drop it
  // because their methods take none.
  HRESULT (*dbs)(QORIDbsViewsOfComponent&, List&, int option);
  HRESULT (*markup)(QORI3DMViewsOfComponent&, List&);
  // Points at the model field that holds the answer for this operation, so HolderAnswer can work
  // out the expected ids without a switch over names.
  ViewsMember member;
  // ViewsSweep also reads its size: more than one entry means the operation walks the view list.
  Ids extractionViews;  // what the extraction view "ev" over [a, b, a] appends
};

// Each row runs through every test of both parameterized suites, so a new operation needs its two
// calls, its model field and its extraction view answer here.
const Operation kOperations[] = {
    {"GetAllViews",
     [](QORIDbsViewsOfComponent& i, List& l, int) { return i.GetAllViews(l); },
     [](QORI3DMViewsOfComponent& i, List& l) { return i.GetAllViews(l); },
     &QORViewsOfComponentModel::allViews,
     {"ev", "a", "b", "a"}},
    {"GetSubViews",
     [](QORIDbsViewsOfComponent& i, List& l, int o) { return i.GetSubViews(l, o); },
     [](QORI3DMViewsOfComponent& i, List& l) { return i.GetSubViews(l); },
     &QORViewsOfComponentModel::subViews,
     {"a", "b", "a"}},
    {"GetMainView",
     [](QORIDbsViewsOfComponent& i, List& l, int) { return i.GetMainView(l); },
     [](QORI3DMViewsOfComponent& i, List& l) { return i.GetMainView(l); },
     &QORViewsOfComponentModel::mainView,
     {"ev"}},
    {"GetOwningView",
     [](QORIDbsViewsOfComponent& i, List& l, int) { return i.GetOwningView(l); },
     [](QORI3DMViewsOfComponent& i, List& l) { return i.GetOwningView(l); },
     &QORViewsOfComponentModel::owningView,
     {"ev"}},
    {"GetAdditionalViews",
     [](QORIDbsViewsOfComponent& i, List& l, int o) { return i.GetAdditionalViews(l, o); },
     [](QORI3DMViewsOfComponent& i, List& l) { return i.GetAdditionalViews(l); },
     &QORViewsOfComponentModel::additionalViews,
     {}},
};

// googletest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

std::string OperationName(const ::testing::TestParamInfo<Operation>& info) {
  return info.param.name;
}

// A late type with its drafting-side forwarder.
struct Forwarder {
  const char* lateType;
  // Fed to SourceFileOf to get the file that a report from this forwarder must name.
  const char* className;
};
const Forwarder kForwarders[] = {
    {"QORTPSExtractionView", "QORETPSExtractionViewViewsOfComponent"},
    {"QORTPSSet", "QORETPSSetViewsOfComponent"},
    {"QORTPSView", "QORETPSViewViewsOfComponent"},
};

// The scenes: a set or view whose platform implementation appends a
// different pair of views for each operation, and an extraction view "ev"
// over [a, b, a].
struct Scene {
  ModelRef a = Make("QORTPSView", "a");
  ModelRef b = Make("QORTPSView", "b");
  ModelRef c = Make("QORTPSView", "c");

  ModelRef Holder(const char* lateType) {
    ModelRef holder = Make(lateType, "holder");
    QORViewsOfComponentModel& m = holder->Data<QORViewsOfComponentModel>();
    // The five answers all differ, so a forwarder that calls the wrong operation is caught. The
    // additional views hold b twice, which also catches a forwarder that drops repeats.
    m.allViews = {a.get(), b.get(), c.get()};
    m.subViews = {b.get(), c.get()};
    m.mainView = {a.get()};
    m.owningView = {c.get()};
    m.additionalViews = {b.get(), b.get()};
    return holder;
  }
  ModelRef ExtractionView() {
    ModelRef ev = Make("QORTPSExtractionView", "ev");
    // Listing a twice makes removal of duplicates visible: a walk that kept only distinct views
    // would give [a, b].
    ev->Data<QORTPSExtractionViewModel>().views = {a.get(), b.get(), a.get()};
    return ev;
  }
  // What a scene object answers for an operation through QORI3DMViewsOfComponent.
  static Ids HolderAnswer(const Operation& op, QORModelObject& holder) {
    Ids ids;
    // Reads the field the operation's row points at; for GetSubViews on a Holder this gives [b,
    // c].
    for (const auto& v : holder.Data<QORViewsOfComponentModel>().*op.member)
      ids.push_back(QORModelOf(v.get())->Id());
    return ids;
  }
};

Ids With(Ids head, const Ids& tail) {
  // The head is taken by value, so it can be extended and returned without touching the caller's
  // ids: {"kept"} with {"b", "c"} gives [kept, b, c].
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class ViewsOfOperation : public KEVTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(ViewsOfOperation, SetsAndViewsForwardToThePlatformAfterTheCallersEntries) {
  const Operation& op = GetParam();
  Scene scene;
  // The extraction view is left out because its answer comes from its own view list and not from
  // the model fields HolderAnswer reads.
  for (const char* lateType : {"QORTPSSet", "QORTPSView"}) {
    SCOPED_TRACE(lateType);
    ModelRef holder = scene.Holder(lateType);
    Prefilled caller;
    QORIDbsViewsOfComponent_var dbs(holder.get());
    ASSERT_TRUE(dbs.get());
    EXPECT_EQ(op.dbs(*dbs, caller.views, 0), S_OK);
    EXPECT_EQ(IdsOf(caller.views), With({"kept"}, Scene::HolderAnswer(op, *holder)));
    EXPECT_TRUE(Reports().empty());
  }
}

TEST_P(ViewsOfOperation, TheDelegatesResultComesBackUnchangedWithWhatItAppended) {
  const Operation& op = GetParam();
  Scene scene;
  // S_FALSE is a success code other than S_OK, so a forwarder that reduced the result to plain
  // success or failure would not pass. The views must arrive even with the two failure codes.
  for (HRESULT result : {S_FALSE, E_FAIL, E_NOTIMPL}) {
    ModelRef set = scene.Holder("QORTPSSet");
    set->Data<QORViewsOfComponentModel>().result = result;
    List views;
    QORIDbsViewsOfComponent_var dbs(set.get());
    ASSERT_TRUE(dbs.get());
    EXPECT_EQ(op.dbs(*dbs, views, 0), result);
    EXPECT_EQ(IdsOf(views), Scene::HolderAnswer(op, *set));
    EXPECT_TRUE(Reports().empty());
  }
}

TEST_P(ViewsOfOperation, TheDraftingOptionChangesNothing) {
  const Operation& op = GetParam();
  Scene scene;
  ModelRef view = scene.Holder("QORTPSView");
  ModelRef ev = scene.ExtractionView();
  for (QORModelObject* object : {view.get(), ev.get()}) {
    QORIDbsViewsOfComponent_var dbs(object);
    ASSERT_TRUE(dbs.get());
    List zero, other;
    // Two separate lists are needed because the operations append; with a shared one the second
    // call's ids would follow the first's.
    EXPECT_EQ(op.dbs(*dbs, zero, 0), op.dbs(*dbs, other, 7));
    EXPECT_EQ(IdsOf(zero), IdsOf(other));
  }
}

TEST_P(ViewsOfOperation, WithoutMarkupViewsEachForwarderReportsAndLeavesTheListAlone) {
  const Operation& op = GetParam();
  for (const Forwarder& f : kForwarders) {
    SCOPED_TRACE(f.lateType);
    // Each pass expects exactly one report, so those of the previous forwarder have to go first.
    QORStandIn::ClearLogs();
    ModelRef object = Make(f.lateType, "bare");
    // Only the markup interface is withheld. The drafting one can still be reached, so the failure
    // arises inside the forwarder and not while getting hold of it.
    object->Withhold(IID_QORI3DMViewsOfComponent);
    Prefilled caller;
    QORIDbsViewsOfComponent_var dbs(object.get());
    ASSERT_TRUE(dbs.get());
    EXPECT_EQ(op.dbs(*dbs, caller.views, 0), E_UNEXPECTED);
    EXPECT_EQ(IdsOf(caller.views), Ids{"kept"});
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The kind itself ends in a space, which is why one stands before the bar.
    EXPECT_EQ(reports[0].kind + "|" + reports[0].detail, "ON POINTER |NULL handler");
    EXPECT_EQ(reports[0].file, SourceFileOf(f.className));
  }
}

TEST_P(ViewsOfOperation, AnExtractionViewStandsForItselfAndItsListedViewsWithRepeats) {
  const Operation& op = GetParam();
  Scene scene;
  ModelRef ev = scene.ExtractionView();
  Prefilled caller;
  QORI3DMViewsOfComponent_var markup(ev.get());
  ASSERT_TRUE(markup.get());
  EXPECT_EQ(op.markup(*markup, caller.views), S_OK);
  // For GetAllViews the whole list is [kept, ev, a, b, a]; for GetAdditionalViews it stays [kept].
  EXPECT_EQ(IdsOf(caller.views), With({"kept"}, op.extractionViews));
  EXPECT_TRUE(Reports().empty());
}

TEST_P(ViewsOfOperation, BothInterfacesGiveTheSameViewsInTheSameOrder) {
  const Operation& op = GetParam();
  Scene scene;
  ModelRef set = scene.Holder("QORTPSSet");
  ModelRef view = scene.Holder("QORTPSView");
  ModelRef ev = scene.ExtractionView();
  for (QORModelObject* object : {set.get(), view.get(), ev.get()}) {
    SCOPED_TRACE(object->LateType());
    QORIDbsViewsOfComponent_var dbs(object);
    QORI3DMViewsOfComponent_var markup(object);
    ASSERT_TRUE(dbs.get() && markup.get());
    List drafting, marked;
    // This compares the two interfaces only with each other; the tests above fix what the answers
    // themselves must be.
    EXPECT_EQ(op.dbs(*dbs, drafting, 0), op.markup(*markup, marked));
    EXPECT_EQ(IdsOf(drafting), IdsOf(marked));
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ViewsOfOperation, ::testing::ValuesIn(kOperations), OperationName);

// ---- The walk of an extraction view's view list ---------------------------

class ExtractionViewWalk : public KEVTest {
 protected:
  // GetAllViews and GetSubViews of `ev` on a fresh list each.
  struct Walked {
    HRESULT allResult, subResult;
    Ids all, sub;
    std::vector<std::string> allReports, subReports;
  };
  // The log is cleared before each call and read right after it, so the reports of the two calls
  // stay apart. On return the log has not been cleared since GetSubViews, which lets a test look
  // at that call's reports in full.
  static Walked Walk(QORModelObject* ev) {
    Walked w{};
    QORI3DMViewsOfComponent_var markup(ev);
    // ASSERT_TRUE returns without a value and so can't be used in a function that returns Walked;
    // the check below leaves early instead.
    EXPECT_TRUE(markup.get());
    if (!markup) return w;
    List all, sub;
    QORStandIn::ClearLogs();
    w.allResult = markup->GetAllViews(all);
    w.allReports = ReportKinds();
    QORStandIn::ClearLogs();
    w.subResult = markup->GetSubViews(sub);
    w.subReports = ReportKinds();
    w.all = IdsOf(all);
    w.sub = IdsOf(sub);
    return w;
  }
};

TEST_F(ExtractionViewWalk, AnEmptyListLeavesOnlyTheExtractionView) {
  ModelRef ev = Make("QORTPSExtractionView", "ev");
  const Walked w = Walk(ev);
  EXPECT_EQ(w.allResult, S_OK);
  EXPECT_EQ(w.all, Ids{"ev"});
  EXPECT_EQ(w.subResult, S_OK);
  EXPECT_TRUE(w.sub.empty());
  EXPECT_TRUE(w.allReports.empty() && w.subReports.empty());
}

TEST_F(ExtractionViewWalk, AnUnreadableCountReadsAsAnEmptyList) {
  Scene scene;
  ModelRef ev = scene.ExtractionView();
  // The three views stay in the list, so the empty result can come only from the failed count.
  ev->Data<QORTPSExtractionViewModel>().viewCountResult = E_FAIL;
  const Walked w = Walk(ev);
  EXPECT_EQ(w.allResult, S_OK);
  EXPECT_EQ(w.all, Ids{"ev"});
  EXPECT_EQ(w.subResult, S_OK);
  EXPECT_TRUE(w.sub.empty());
}

TEST_F(ExtractionViewWalk, AnItemTheListCannotGiveIsReportedAndSkipped) {
  Scene scene;
  ModelRef ev = Make("QORTPSExtractionView", "ev");
  // The gap sits in the middle, so getting c shows that the walk goes on after a missing item
  // instead of stopping there.
  ev->Data<QORTPSExtractionViewModel>().views = {scene.a.get(), nullptr, scene.c.get()};
  const Walked w = Walk(ev);
  EXPECT_EQ(w.subResult, S_OK);
  EXPECT_EQ(w.sub, (Ids{"a", "c"}));
  EXPECT_EQ(w.subReports, std::vector<std::string>{"ON POINTER |"});
  EXPECT_EQ(w.allResult, S_OK);
  EXPECT_EQ(w.all, (Ids{"ev", "a", "c"}));
  EXPECT_EQ(w.allReports, std::vector<std::string>{"ON POINTER |"});
}

TEST_F(ExtractionViewWalk, AnItemWithoutTheBaseInterfaceIsReportedAndSkipped) {
  Scene scene;
  // Here the list does hand out b, but b can't give its base interface. The report then carries
  // the detail "NULL handler", unlike that for a missing item.
  scene.b->Withhold(CLSID_QORBaseUnknown);
  ModelRef ev = scene.ExtractionView();  // [a, b, a]
  const Walked w = Walk(ev);
  EXPECT_EQ(w.subResult, S_OK);
  EXPECT_EQ(w.sub, (Ids{"a", "a"}));
  EXPECT_EQ(w.subReports, std::vector<std::string>{"ON POINTER |NULL handler"});
}

TEST_F(ExtractionViewWalk, WithoutAListTheWalkFailsAndGetAllViewsKeepsTheExtractionView) {
  // The two cases break different steps on the way to the list, yet must end in the same result
  // and reports.
  struct Case {
    const char* what;
    void (*spoil)(QORModelObject&);
  };
  const Case cases[] = {
      {"no extraction view interface",
       [](QORModelObject& ev) { ev.Withhold(IID_QORITPSExtractionView); }},
      {"no view list",
       [](QORModelObject& ev) { ev.Data<QORTPSExtractionViewModel>().hasViewList = false; }},
  };
  Scene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelRef ev = scene.ExtractionView();
    c.spoil(*ev);
    const Walked w = Walk(ev);
    EXPECT_EQ(w.subResult, E_UNEXPECTED);
    EXPECT_TRUE(w.sub.empty());
    EXPECT_EQ(w.subReports, std::vector<std::string>{"ON POINTER |"});
    EXPECT_EQ(w.allResult, E_UNEXPECTED);
    // The extraction view is appended before the walk, so it stays in the list although the call
    // as a whole fails.
    EXPECT_EQ(w.all, Ids{"ev"});
    // The first report is the one GetSubViews makes as well; the second is added by GetAllViews
    // when the walk fails.
    EXPECT_EQ(w.allReports, (std::vector<std::string>{"ON POINTER |", "BOOL IS FALSE|"}));
    const auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].file, SourceFileOf("QOREQORTPSExtractionView3DMViewsOfComponent"));
  }
}

TEST_F(ExtractionViewWalk, MainAndOwningViewAppendTheExtractionViewEachTime) {
  ModelRef ev = Make("QORTPSExtractionView", "ev");
  QORI3DMViewsOfComponent_var markup(ev.get());
  ASSERT_TRUE(markup.get());
  // One list serves all three calls, so [ev, ev] shows that the owning view is added without a
  // check for the entry already there, and that the additional views add nothing.
  List views;
  EXPECT_EQ(markup->GetMainView(views), S_OK);
  EXPECT_EQ(markup->GetOwningView(views), S_OK);
  EXPECT_EQ(markup->GetAdditionalViews(views), S_OK);
  EXPECT_EQ(IdsOf(views), (Ids{"ev", "ev"}));
  EXPECT_EQ(views[1].get(), ev.get());
}

// ---- Every platform call failed in turn ------------------------------------

// What a failed call may lead to: the results the operation can answer and the
// reports it can make on the way; every run must end with the audit clean.
struct Tolerated {
  // These sets cover the whole sweep, so a result that is right for one failed call passes for any
  // other. Tests pin the exact outcome of particular calls in their own step checks.
  std::set<HRESULT> results;
  std::set<std::string> reports;
};

void CheckStep(const SweepStep& step, const Tolerated& tolerated) {
  EXPECT_TRUE(tolerated.results.count(step.result)) << step.operation << " gave " << step.result;
  for (const Report& r : step.reports)
    EXPECT_TRUE(tolerated.reports.count(r.kind + "|" + r.detail))
        << step.operation << ": " << r.text;
}

// Reaches the interface through the object modeler inside the measured call,
// so that failing its creation is swept too.
template <class Var, class Call>
HRESULT Through(QORModelObject* object, Call call) {
  // The handle and the list are both local, so they are also released before the measured call
  // ends.
  Var handle(object);
  // A failed creation gets its own result, E_NOINTERFACE, which tells it apart from a failure
  // inside the operation.
  if (!handle) return E_NOINTERFACE;
  List views;
  return call(*handle, views);
}

class ViewsSweep : public KEVTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(ViewsSweep, ExtractionViewMarkupViewsSurviveEveryFailedCall) {
  const Operation& op = GetParam();
  // True for GetAllViews (4 entries) and GetSubViews (3); the others give one entry or none and
  // never touch the view list.
  const bool walks = op.extractionViews.size() > 1;
  Tolerated tolerated{{S_OK, E_UNEXPECTED, E_NOINTERFACE},
                      {"ON POINTER |", "ON POINTER |NULL handler", "BOOL IS FALSE|"}};
  const auto calls = RunFaultSweep(
      [&](SweepRun& run) {
        // The scene is built anew in each run and outside Measure, so no run sees objects left
        // over from a failed one and the setup calls are not swept.
        Scene scene;
        ModelRef ev = scene.ExtractionView();
        const HRESULT hr = run.Measure([&] {
          return Through<QORI3DMViewsOfComponent_var>(
              ev, [&](QORI3DMViewsOfComponent& i, List& l) { return op.markup(i, l); });
        });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
        }
      },
      [&](const SweepStep& step) {
        CheckStep(step, tolerated);
        // Without the list there is nothing to walk, so these two failures must reach the caller,
        // while a failed count or item may still end in S_OK.
        if (step.operation == "QORITPSExtractionView::GetViewList" ||
            step.operation == "QueryInterface(QORITPSExtractionView)") {
          EXPECT_EQ(step.result, E_UNEXPECTED);
        }
      });
  // The walk reaches the list, reads its count once, and reaches each of its three items.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "QORITPSObjectList::GetCount"), walks ? 1 : 0);
  // Three fetches for [a, b, a]: the repeated view is fetched again for its second place.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "QORITPSObjectList::GetItem"), walks ? 3 : 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "QORITPSExtractionView::GetViewList"),
            walks ? 1 : 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "QueryInterface(QORITPSExtractionView)"),
            walks ? 1 : 0);
}

TEST_P(ViewsSweep, ForwardersSurviveEveryFailedCall) {
  const Operation& op = GetParam();
  // E_FAIL is allowed here but not in the markup sweep, because a forwarder hands back its
  // delegate's result unchanged.
  const Tolerated tolerated{{S_OK, E_FAIL, E_UNEXPECTED, E_NOINTERFACE},
                            {"ON POINTER |", "ON POINTER |NULL handler", "BOOL IS FALSE|"}};
  for (const Forwarder& f : kForwarders) {
    SCOPED_TRACE(f.lateType);
    const auto calls = RunFaultSweep(
        [&](SweepRun& run) {
          Scene scene;
          // Wrapping the name in std::string compares the text; two const char pointers would
          // compare addresses.
          ModelRef object = std::string(f.lateType) == "QORTPSExtractionView"
                                ? scene.ExtractionView()
                                : scene.Holder(f.lateType);
          const HRESULT hr = run.Measure([&] {
            return Through<QORIDbsViewsOfComponent_var>(
                object, [&](QORIDbsViewsOfComponent& i, List& l) { return op.dbs(i, l, 0); });
          });
          if (run.Unfaulted()) {
            EXPECT_EQ(hr, S_OK);
          }
        },
        [&](const SweepStep& step) {
          CheckStep(step, tolerated);
          if (step.operation == "QueryInterface(QORI3DMViewsOfComponent)") {
            EXPECT_EQ(step.result, E_UNEXPECTED);
            EXPECT_EQ(step.reports.size(), 1u);
          }
          // This failure happens in Through before any forwarder code runs, so nothing can have
          // been reported.
          if (step.operation == "QueryInterface(QORIDbsViewsOfComponent)") {
            EXPECT_EQ(step.result, E_NOINTERFACE);
            EXPECT_TRUE(step.reports.empty());
          }
        });
    // Each forwarder asks for the markup interface once per operation, including those that append
    // nothing.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "QueryInterface(QORI3DMViewsOfComponent)"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ViewsSweep, ::testing::ValuesIn(kOperations), OperationName);

}  // namespace
