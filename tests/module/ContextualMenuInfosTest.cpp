// Contextual-menu permissions of extraction views, sets and annotation views:
// the whole answer table as the platform reaches the three extensions, then
// each rule's own paths and reports.
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORCheckableModel.h"
#include "QORDftContextualMenuInfosAdapt.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsViewTextAccess.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftCheckableObject.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDftReframeAreaDefinition.h"
#include "QORIKEVSet.h"
#include "QORITPSView.h"
#include "QORIViewNameOwner.h"
#include "QORKEVSetModel.h"
#include "QORMasterViewModel.h"
#include "QORReframeAreaModel.h"
#include "QORStandInChecks.h"
#include "QORStandInSession.h"
#include "QORSysSettingRepository.h"
#include "QORTPSExtractionViewModel.h"
#include "QORViewTextModel.h"
#include "QORViewsOfComponentModel.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kevtest;
using Kinds = std::vector<std::string>;
using Ask = HRESULT (*)(QORIDftContextualMenuInfos&);

// Stands for "the adapter's own answer" in the table.
constexpr HRESULT kAdapter = 0x7FFF0001;

// A command with a function that asks it and the answer expected from each of the three
// extensions. The answers default to kAdapter, so a row made from a name and an ask alone, as the
// macros below make it, expects the adapter's answer everywhere.
struct MenuRow {
  const char* name;
  Ask ask;
  HRESULT extractionView = kAdapter, set = kAdapter, view = kAdapter;
};

// Every command of the menu, asked as the platform asks it.
#define QOR_MENU_ASK(name, answer) {#name, [](QORIDftContextualMenuInfos& m) { return m.name(); }},
// For commands that fill a parameter: the call gets a value-initialized local, and only the
// returned code is kept. The lambda captures nothing, which is what lets it convert to the plain
// function pointer Ask.
#define QOR_MENU_ASK_FILLING(name, type, parameter, answer, filled) \
  {#name, [](QORIDftContextualMenuInfos& m) {                       \
     type parameter{};                                              \
     return m.name(parameter);                                      \
   }},
const MenuRow kCommands[] = {
#include "QORDftContextualMenuCommands.def"
};

// The entries that are not the adapter's own answer; every other command
// answers as the adapter does. The table's scene (below) makes every rule
// answer differently from the adapter, so that an entry kept or replaced by
// mistake shows.
const MenuRow kOwnAnswers[] = {
    {"AllowReservedAction", nullptr, E_NOTIMPL, E_NOTIMPL, E_NOTIMPL},
    // the extraction view carries its view text; the annotation view has a master
    {"AllowAddViewText", nullptr, S_FALSE, kAdapter, E_NOTIMPL},
    // the generic rule, for named views and for sets
    {"AllowViewTextAlignment", nullptr, S_OK, S_OK, S_OK},
    // the setting allows it and the set is upgradable
    {"AllowRootUpgrade", nullptr, E_NOTIMPL, S_OK, E_NOTIMPL},
    // the views are checkable
    {"AllowDisplayView", nullptr, S_OK, kAdapter, S_OK},
    // the views have a reframe area
    {"AllowCaptureDisplayArea", nullptr, S_OK, kAdapter, S_OK},
    {"AllowEditDisplayArea", nullptr, E_NOTIMPL, kAdapter, E_NOTIMPL},
    // and it can be read
    {"AllowRemoveDisplayArea", nullptr, S_OK, kAdapter, S_OK},
    // one of the set's views is checked
    {"AllowDeleteDisplayViewHistory", nullptr, kAdapter, S_OK, kAdapter},
};

// The answer table: each command with its own answers, if it has any.
std::vector<MenuRow> MenuAnswers() {
  std::vector<MenuRow> rows(std::begin(kCommands), std::end(kCommands));
  // Matches rows by name. The replacement keeps the command's ask, since the own answers carry
  // null there: AllowRootUpgrade, for instance, ends as its ask with E_NOTIMPL, S_OK, E_NOTIMPL.
  // An own answer whose name matches no command is dropped silently, which the next test guards
  // against.
  for (MenuRow& row : rows)
    for (const MenuRow& own : kOwnAnswers)
      if (std::string(row.name) == own.name)
        row = {row.name, row.ask, own.extractionView, own.set, own.view};
  return rows;
}

TEST(MenuAnswers, NameOnlyCommandsOfTheMenu) {
  for (const MenuRow& own : kOwnAnswers)
    EXPECT_TRUE(std::any_of(std::begin(kCommands), std::end(kCommands), [&](const MenuRow& c) {
      return std::string(c.name) == own.name;
    })) << own.name;
}

// No value means the setting is absent, which the rule treats differently from 0: absent gives
// S_FALSE with a report, 0 lets the set decide.
void SetPreventRootUpgrade(std::optional<int> value) {
  if (value)
    QORStandIn::SetSetting("QORTPSEditor", "PreventRootUpgrade", {*value});
  else
    QORStandIn::RemoveSetting("QORTPSEditor", "PreventRootUpgrade");
}

// An annotation view or extraction view that is named, carries its view text,
// has a readable display area and is checkable.
ModelRef MakeViewLike(const char* lateType, const char* id) {
  ModelRef object = Make(lateType, id);
  object->Data<QORViewTextModel>().hasViewText = S_OK;
  object->Data<QORReframeAreaModel>().result = S_OK;
  return object;
}

// The table's scene: every object has a master view recorded and a checked
// view among its sub-views; the setting allows root upgrades.
struct MenuScene {
  ModelRef master = Make("QORTPSView", "master");
  ModelRef checked = Make("QORTPSView", "checked");
  ModelRef ev = MakeViewLike("QORTPSExtractionView", "ev");
  ModelRef view = MakeViewLike("QORTPSView", "view");
  ModelRef set = Make("QORTPSSet", "set");

  MenuScene() {
    checked->Data<QORCheckableModel>().checked = true;
    // The extraction view gets a master too, although its rule never asks for one: if it treated a
    // master as the annotation view does, AllowAddViewText would answer E_NOTIMPL in place of
    // S_FALSE.
    for (QORModelObject* o : {ev.get(), view.get(), set.get()})
      o->Data<QORMasterViewModel>().master = master.get();
    // A checked view is also put under the extraction view and the annotation view, so that the
    // set's history rule, applied to them by mistake, could show. Their expected answer stays the
    // adapter's.
    ev->Data<QORTPSExtractionViewModel>().views = {checked.get()};
    view->Data<QORViewsOfComponentModel>().subViews = {checked.get()};
    set->Data<QORViewsOfComponentModel>().subViews = {checked.get()};
    set->Data<QORKEVSetModel>().upgradable = true;
    SetPreventRootUpgrade(0);
  }
  QORModelObject* Of(const std::string& lateType) const {
    if (lateType == "QORTPSExtractionView") return ev.get();
    if (lateType == "QORTPSSet") return set.get();
    return view.get();
  }
};

struct Column {
  const char* lateType;
  // Pointer to the MenuRow member holding this extension's answers; row.*answer reads the entry.
  HRESULT MenuRow::*answer;
};
const Column kColumns[] = {
    {"QORTPSExtractionView", &MenuRow::extractionView},
    {"QORTPSSet", &MenuRow::set},
    {"QORTPSView", &MenuRow::view},
};

class MenuTable : public KEVTest,
                  public ::testing::WithParamInterface<std::tuple<MenuRow, Column>> {};

TEST_P(MenuTable, EachExtensionAnswersItsEntry) {
  const auto& [row, column] = GetParam();
  MenuScene scene;
  HRESULT expected = row.*column.answer;
  // The adapter's answer is asked from a plain adapter at run time, so the table never repeats its
  // codes. Only the entries in kOwnAnswers are fixed values.
  if (expected == kAdapter) {
    Owned<QORDftContextualMenuInfosAdapt> adapter(new QORDftContextualMenuInfosAdapt);
    ASSERT_TRUE(adapter.get());
    expected = row.ask(*adapter);
  }
  // Built from the model object, so the extension under test is the one the platform finds for
  // that late type.
  QORIDftContextualMenuInfos_var menu(scene.Of(column.lateType));
  ASSERT_TRUE(menu.get());
  EXPECT_EQ(row.ask(*menu), expected);
  // The text after << is evaluated only when the check fails, so Reports()[0] is not read from an
  // empty list.
  EXPECT_TRUE(Reports().empty()) << Reports()[0].text;
}

// Without these overloads GoogleTest would print a parameter as raw bytes.
void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.name; }
void PrintTo(const Column& column, std::ostream* out) { *out << column.lateType; }

INSTANTIATE_TEST_SUITE_P(Menu, MenuTable,
                         ::testing::Combine(::testing::ValuesIn(MenuAnswers()),
                                            ::testing::ValuesIn(kColumns)),
                         [](const ::testing::TestParamInfo<std::tuple<MenuRow, Column>>& info) {
                           // Gives names such as AllowRootUpgrade_QORTPSSet; GoogleTest requires
                           // them to be unique and made of letters, digits and underscores.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).lateType;
                         });

// ---- The rules ----------------------------------------------------------

class MenuRules : public KEVTest {
 protected:
  // Asks `object` through the object modeler; `kinds` receives the reports.
  static HRESULT AskOf(QORModelObject* object, Ask ask, Kinds* kinds = nullptr) {
    // Drops what earlier calls and the making of the object logged, so kinds holds the reports of
    // this one question.
    QORStandIn::ClearLogs();
    QORIDftContextualMenuInfos_var menu(object);
    // A fatal assertion cannot be used in a function that returns a value, so the null case is
    // handled again just below.
    EXPECT_TRUE(menu.get());
    const HRESULT hr = menu ? ask(*menu) : E_NOINTERFACE;
    if (kinds) *kinds = ReportKinds();
    return hr;
  }
  // Wrappers that give each command the plain function type Ask, which a member function pointer
  // does not convert to.
  static HRESULT AddViewText(QORIDftContextualMenuInfos& m) { return m.AllowAddViewText(); }
  static HRESULT Alignment(QORIDftContextualMenuInfos& m) { return m.AllowViewTextAlignment(); }
  static HRESULT RootUpgrade(QORIDftContextualMenuInfos& m) { return m.AllowRootUpgrade(); }
  static HRESULT DisplayView(QORIDftContextualMenuInfos& m) { return m.AllowDisplayView(); }
  static HRESULT Capture(QORIDftContextualMenuInfos& m) { return m.AllowCaptureDisplayArea(); }
  static HRESULT Remove(QORIDftContextualMenuInfos& m) { return m.AllowRemoveDisplayArea(); }
  static HRESULT History(QORIDftContextualMenuInfos& m) {
    return m.AllowDeleteDisplayViewHistory();
  }
};

// The name comes first: without it the answer is E_NOTIMPL whatever the rest says. For an
// annotation view a master also gives E_NOTIMPL, with or without a view text. Only then does the
// view text count: S_OK turns into S_FALSE, S_FALSE into S_OK, and a failure into E_UNEXPECTED
// with a report.
TEST_F(MenuRules, AddViewTextFollowsTheNameTheViewTextAndForViewsTheMaster) {
  struct Case {
    const char* what;
    const char* lateType;
    bool named;
    HRESULT hasViewText;  // what the view's HasViewText answers; 0x7FFF0002: no such interface
    bool hasMaster;
    HRESULT expected;
    Kinds reports;
  };
  // A marker for the table only; it is never given to the model, which loses the interface
  // instead.
  constexpr HRESULT kNoTextAccess = 0x7FFF0002;
  const Case cases[] = {
      {"unnamed extraction view",
       "QORTPSExtractionView",
       false,
       kNoTextAccess,
       false,
       E_NOTIMPL,
       {}},
      {"with its view text", "QORTPSExtractionView", true, S_OK, false, S_FALSE, {}},
      {"without one", "QORTPSExtractionView", true, S_FALSE, false, S_OK, {}},
      {"a master is never asked for", "QORTPSExtractionView", true, S_FALSE, true, S_OK, {}},
      {"unreadable view text",
       "QORTPSExtractionView",
       true,
       E_FAIL,
       false,
       E_UNEXPECTED,
       {"BOOL IS FALSE|"}},
      {"no view-text access",
       "QORTPSExtractionView",
       true,
       kNoTextAccess,
       false,
       E_UNEXPECTED,
       {"ON POINTER |NULL handler"}},
      {"unnamed view", "QORTPSView", false, S_FALSE, true, E_NOTIMPL, {}},
      {"view with a master", "QORTPSView", true, S_FALSE, true, E_NOTIMPL, {}},
      {"with its view text", "QORTPSView", true, S_OK, false, S_FALSE, {}},
      {"without one", "QORTPSView", true, S_FALSE, false, S_OK, {}},
      {"unreadable view text", "QORTPSView", true, E_FAIL, false, E_UNEXPECTED, {"BOOL IS FALSE|"}},
      {"no view-text access",
       "QORTPSView",
       true,
       kNoTextAccess,
       false,
       E_UNEXPECTED,
       {"ON POINTER |NULL handler"}},
  };
  ModelRef master = Make("QORTPSView", "master");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + ": " + c.what);
    ModelRef object = Make(c.lateType, "object");
    // Withholding the interface is how the test makes a view count as unnamed.
    if (!c.named) object->Withhold(IID_QORIViewNameOwner);
    // A missing interface and a failing one both give E_UNEXPECTED, but their reports differ: NULL
    // handler for the first, BOOL IS FALSE for the second.
    if (c.hasViewText == kNoTextAccess)
      object->Withhold(IID_QORIDbsViewTextAccess);
    else
      object->Data<QORViewTextModel>().hasViewText = c.hasViewText;
    if (c.hasMaster) object->Data<QORMasterViewModel>().master = master.get();
    Kinds kinds;
    EXPECT_EQ(AskOf(object, &AddViewText, &kinds), c.expected);
    EXPECT_EQ(kinds, c.reports);
  }
}

TEST_F(MenuRules, AViewWithoutItsViewInterfaceCannotLookForItsMaster) {
  ModelRef view = Make("QORTPSView", "view");
  // The view keeps its name, so the rule gets past that check and fails where it needs the view to
  // find a master.
  view->Withhold(IID_QORITPSView);
  Kinds kinds;
  EXPECT_EQ(AskOf(view, &AddViewText, &kinds), E_UNEXPECTED);
  EXPECT_EQ(kinds, Kinds{"ON POINTER |"});
  EXPECT_EQ(Reports()[0].file, SourceFileOf("QORETPSViewContextualMenuInfos"));
}

TEST_F(MenuRules, AlignmentNeedsANameOnViewsButNotOnSets) {
  for (const char* lateType : {"QORTPSExtractionView", "QORTPSView"}) {
    ModelRef unnamed = Make(lateType, "unnamed");
    unnamed->Withhold(IID_QORIViewNameOwner);
    Kinds kinds;
    EXPECT_EQ(AskOf(unnamed, &Alignment, &kinds), E_NOTIMPL) << lateType;
    EXPECT_TRUE(kinds.empty());
  }
  ModelRef set = Make("QORTPSSet", "set");
  EXPECT_EQ(AskOf(set, &Alignment), S_OK);
}

TEST_F(MenuRules, RootUpgradeFollowsTheSettingThenTheSet) {
  struct Case {
    std::optional<int> prevent;
    bool upgradable;
    bool setInterface;
    HRESULT expected;
    Kinds reports;
  };
  // Only 1 forbids the upgrade among the values tried. With 2 or -1 the set decides as it does
  // with 0: 2 and an upgradable set give S_OK, -1 and one that is not give S_FALSE. A setting that
  // cannot be read also gives S_FALSE, but with a report.
  const Case cases[] = {
      {1, true, true, S_FALSE, {}},
      {1, true, false, S_FALSE, {}},  // the set is not consulted
      {0, true, true, S_OK, {}},
      {0, false, true, S_FALSE, {}},
      {2, true, true, S_OK, {}},
      {-1, false, true, S_FALSE, {}},
      {0, true, false, E_UNEXPECTED, {"ON POINTER |NULL handler"}},
      {std::nullopt, true, true, S_FALSE, {"BOOL IS FALSE|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prevent ? "PreventRootUpgrade " + std::to_string(*c.prevent)
                           : "no PreventRootUpgrade");
    SetPreventRootUpgrade(c.prevent);
    ModelRef set = Make("QORTPSSet", "set");
    set->Data<QORKEVSetModel>().upgradable = c.upgradable;
    if (!c.setInterface) set->Withhold(IID_QORIKEVSet);
    Kinds kinds;
    EXPECT_EQ(AskOf(set, &RootUpgrade, &kinds), c.expected);
    EXPECT_EQ(kinds, c.reports);
  }
}

TEST_F(MenuRules, RootUpgradeReadsTheSettingAtEveryCall) {
  ModelRef set = Make("QORTPSSet", "set");
  set->Data<QORKEVSetModel>().upgradable = true;
  // One handle is kept for all three questions, so a setting cached when the extension was made or
  // first asked would show as a wrong second answer.
  QORIDftContextualMenuInfos_var menu(set.get());
  ASSERT_TRUE(menu.get());
  SetPreventRootUpgrade(0);
  EXPECT_EQ(menu->AllowRootUpgrade(), S_OK);
  SetPreventRootUpgrade(1);
  EXPECT_EQ(menu->AllowRootUpgrade(), S_FALSE);
  SetPreventRootUpgrade(0);
  EXPECT_EQ(menu->AllowRootUpgrade(), S_OK);
}

TEST_F(MenuRules, WithoutTheEditorSettingsRootUpgradeIsAnImpossibleState) {
  ModelRef set = Make("QORTPSSet", "set");  // no repository defined since the reset
  Kinds kinds;
  // Differs from a missing PreventRootUpgrade value, which gives S_FALSE: here the repository
  // itself is missing, and the rule cannot answer.
  EXPECT_EQ(AskOf(set, &RootUpgrade, &kinds), E_UNEXPECTED);
  EXPECT_EQ(kinds, Kinds{"ON POINTER |"});
  EXPECT_EQ(Reports()[0].file, SourceFileOf("QORETPSSetContextualMenuInfos"));
}

TEST_F(MenuRules, DisplayAreaEntriesNeedTheirInterfacesAndPassOnTheAreasCode) {
  struct Case {
    const char* what;
    // Applied to a new object before the questions; the empty function in the first case leaves
    // the area readable, as the model starts out.
    void (*shape)(QORModelObject&);
    HRESULT display, capture, remove;
    Kinds removeReports;
  };
  // Capture needs only the interface, so an unreadable area still gives S_OK. Remove reads the
  // area and passes on success codes as they are, S_FALSE included, while E_FAIL becomes
  // E_UNEXPECTED with a report.
  const Case cases[] = {
      {"readable area", [](QORModelObject&) {}, S_OK, S_OK, S_OK, {}},
      {"area answering S_FALSE",
       [](QORModelObject& o) { o.Data<QORReframeAreaModel>().result = S_FALSE; },
       S_OK,
       S_OK,
       S_FALSE,
       {}},
      {"unreadable area",
       [](QORModelObject& o) { o.Data<QORReframeAreaModel>().result = E_FAIL; },
       S_OK,
       S_OK,
       E_UNEXPECTED,
       {"BOOL IS FALSE|"}},
      {"no reframe area",
       [](QORModelObject& o) { o.Withhold(IID_QORIDftReframeAreaDefinition); },
       S_OK,
       E_UNEXPECTED,
       E_UNEXPECTED,
       {"ON POINTER |NULL handler"}},
  };
  for (const char* lateType : {"QORTPSExtractionView", "QORTPSView"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(lateType) + ": " + c.what);
      ModelRef object = Make(lateType, "object");
      c.shape(*object);
      EXPECT_EQ(AskOf(object, &DisplayView), c.display);
      EXPECT_EQ(AskOf(object, &Capture), c.capture);
      Kinds kinds;
      EXPECT_EQ(AskOf(object, &Remove, &kinds), c.remove);
      EXPECT_EQ(kinds, c.removeReports);
    }
    // Displaying a view depends on its being checkable and not on the area: it gave S_OK in all
    // four cases above.
    ModelRef unchecked = Make(lateType, "unchecked");
    unchecked->Withhold(IID_QORIDftCheckableObject);
    Kinds kinds;
    EXPECT_EQ(AskOf(unchecked, &DisplayView, &kinds), E_UNEXPECTED) << lateType;
    EXPECT_EQ(kinds, Kinds{"ON POINTER |NULL handler"});
  }
}

TEST_F(MenuRules, HistoryCanBeDeletedWhileAnyViewIsCheckedLookingFromTheLast) {
  struct Case {
    const char* what;
    std::vector<int> sub, additional;  // 1 checked, 0 unchecked, -1 not checkable
    HRESULT expected;
    int isCheckedCalls;
  };
  // The views are searched from the end of the list made of sub-views followed by additional
  // views, and the search stops at the first checked one. Sub-views 1, 0 with additional 0 thus
  // take three calls, while 0, 0 with additional 1 take one. Views that are not checkable are
  // passed over without a call: -1, 1 with additional -1 take one.
  const Case cases[] = {
      {"checked last", {0, 0}, {1}, S_OK, 1},
      {"checked first", {1, 0}, {0}, S_OK, 3},
      {"never checked", {0, 0}, {0}, S_FALSE, 3},
      {"no checkable view", {-1}, {-1}, S_FALSE, 0},
      {"no views", {}, {}, S_FALSE, 0},
      {"a checked view among non-checkable ones", {-1, 1}, {-1}, S_OK, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ModelRef> views;
    // Makes one view per state. The references pushed into views keep the objects alive until the
    // end of the case, while the handles returned go into the set's model.
    const auto viewsOf = [&](const std::vector<int>& states) {
      std::vector<QORBaseUnknown_var> handles;
      for (int state : states) {
        views.push_back(Make("QORTPSView", "v"));
        if (state < 0) views.back()->Withhold(IID_QORIDftCheckableObject);
        views.back()->Data<QORCheckableModel>().checked = state == 1;
        handles.push_back(views.back().get());
      }
      return handles;
    };
    ModelRef set = Make("QORTPSSet", "set");
    set->Data<QORViewsOfComponentModel>().subViews = viewsOf(c.sub);
    set->Data<QORViewsOfComponentModel>().additionalViews = viewsOf(c.additional);
    QORStandIn::FaultRecord();
    Kinds kinds;
    EXPECT_EQ(AskOf(set, &History, &kinds), c.expected);
    const auto trace = QORStandIn::FaultTrace();
    QORStandIn::FaultDisarm();
    EXPECT_TRUE(kinds.empty());
    // The count shows the order and the early stop, which the answer alone would not.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "QORIDftCheckableObject::IsChecked"),
              c.isCheckedCalls);
  }
}

TEST_F(MenuRules, HistoryOfASetWhoseViewsCannotBeListed) {
  ModelRef set = Make("QORTPSSet", "set");
  set->Data<QORViewsOfComponentModel>().result = E_FAIL;
  Kinds kinds;
  EXPECT_EQ(AskOf(set, &History, &kinds), E_UNEXPECTED);
  EXPECT_EQ(kinds, Kinds{"BOOL IS FALSE|"});

  ModelRef noMarkup = Make("QORTPSSet", "no markup");
  noMarkup->Withhold(IID_QORI3DMViewsOfComponent);
  EXPECT_EQ(AskOf(noMarkup, &History, &kinds), E_UNEXPECTED);
  EXPECT_EQ(kinds, (Kinds{"ON POINTER |NULL handler",
                          "BOOL IS FALSE|"}));  // the forwarder's, then the rule's

  ModelRef noViews = Make("QORTPSSet", "no views");
  // Here one report is expected where the case above has two: the missing interface is reported,
  // and no failed check follows it.
  noViews->Withhold(IID_QORIDbsViewsOfComponent);
  EXPECT_EQ(AskOf(noViews, &History, &kinds), E_UNEXPECTED);
  EXPECT_EQ(kinds, Kinds{"ON POINTER |NULL handler"});
}

// ---- Every platform call failed in turn ------------------------------------

// What failing one named platform call leads to, in either mode.
struct FailedCall {
  const char* operation;
  HRESULT result;
  Kinds reports;
};

struct SweptRule {
  const char* name;
  const char* lateType;
  Ask ask;
  HRESULT unfaulted;
  std::set<HRESULT> results;  // what any failed call may lead to
  // Outcomes pinned exactly for chosen calls; calls not listed need only stay within results.
  std::vector<FailedCall> failedCalls;
};

// Not every failure ends in E_UNEXPECTED. In SetRootUpgrade a failed ReadAttr gives S_FALSE with a
// report, and a failed IsUpgradable gives S_FALSE with none, as if the set were simply not
// upgradable. A failed query for QORIViewNameOwner likewise gives E_NOTIMPL with no report, as for
// an unnamed view.
const SweptRule kSweptRules[] = {
    {"ExtractionViewAddViewText",
     "QORTPSExtractionView",
     [](QORIDftContextualMenuInfos& m) { return m.AllowAddViewText(); },
     S_OK,
     {S_OK, E_NOTIMPL, E_UNEXPECTED},
     {{"QueryInterface(QORIViewNameOwner)", E_NOTIMPL, {}},
      {"QueryInterface(QORIDbsViewTextAccess)", E_UNEXPECTED, {"ON POINTER |NULL handler"}},
      {"QORIDbsViewTextAccess::HasViewText", E_UNEXPECTED, {"BOOL IS FALSE|"}}}},
    {"ViewAddViewText",
     "QORTPSView",
     [](QORIDftContextualMenuInfos& m) { return m.AllowAddViewText(); },
     S_OK,
     {S_OK, E_NOTIMPL, E_UNEXPECTED},
     {{"QueryInterface(QORIViewNameOwner)", E_NOTIMPL, {}},
      {"QueryInterface(QORITPSView)", E_UNEXPECTED, {"ON POINTER |"}},
      {"QORTPSInstantiateComponent", E_UNEXPECTED, {"ON POINTER |"}},
      {"QORIDbsViewTextAccess::HasViewText", E_UNEXPECTED, {"BOOL IS FALSE|"}}}},
    {"SetRootUpgrade",
     "QORTPSSet",
     [](QORIDftContextualMenuInfos& m) { return m.AllowRootUpgrade(); },
     S_OK,
     {S_OK, S_FALSE, E_UNEXPECTED},
     {{"QORSysSettingRepository::GetRepository", E_UNEXPECTED, {"ON POINTER |"}},
      {"QORSysSettingRepository::ReadAttr", S_FALSE, {"BOOL IS FALSE|"}},
      {"QueryInterface(QORIKEVSet)", E_UNEXPECTED, {"ON POINTER |NULL handler"}},
      {"QORIKEVSet::IsUpgradable", S_FALSE, {}}}},
    {"ViewRemoveDisplayArea",
     "QORTPSView",
     [](QORIDftContextualMenuInfos& m) { return m.AllowRemoveDisplayArea(); },
     S_OK,
     {S_OK, E_UNEXPECTED},
     {{"QueryInterface(QORIDftReframeAreaDefinition)", E_UNEXPECTED, {"ON POINTER |NULL handler"}},
      {"QORIDftReframeAreaDefinition::GetAreaDefinition", E_UNEXPECTED, {"BOOL IS FALSE|"}}}},
    {"SetDeleteDisplayViewHistory",
     "QORTPSSet",
     [](QORIDftContextualMenuInfos& m) { return m.AllowDeleteDisplayViewHistory(); },
     S_OK,
     {S_OK, S_FALSE, E_UNEXPECTED},
     {{"QORI3DMViewsOfComponent::GetSubViews", E_UNEXPECTED, {"BOOL IS FALSE|"}},
      {"QORI3DMViewsOfComponent::GetAdditionalViews", E_UNEXPECTED, {"BOOL IS FALSE|"}}}},
};

void PrintTo(const SweptRule& rule, std::ostream* out) { *out << rule.name; }

class MenuSweep : public KEVTest, public ::testing::WithParamInterface<SweptRule> {};

TEST_P(MenuSweep, EveryFailedCallGivesAnAnswerAndLeavesNothingAlive) {
  const SweptRule& rule = GetParam();
  // The kinds and details the rules may report, whichever call fails; anything else fails the
  // test.
  const std::set<std::string> reportable{"ON POINTER |", "ON POINTER |NULL handler",
                                         "BOOL IS FALSE|"};
  // The sweep runs the scene again for each failure as well as once without any, so every object
  // is made inside the scene; state kept outside would carry over from one run to the next. The
  // calls it returns are used at the end of the test.
  const auto calls = RunFaultSweep(
      [&](SweepRun& run) {
        // A named view without a view text or master; a set allowed to
        // upgrade with two views, the first of them checked.
        ModelRef first = Make("QORTPSView", "first");
        ModelRef second = Make("QORTPSView", "second");
        first->Data<QORCheckableModel>().checked = true;
        ModelRef object = Make(rule.lateType, "object");
        // For the history rule: the search starts at second, which is unchecked, goes on to first,
        // which is checked, and gives S_OK after two IsChecked calls.
        object->Data<QORViewsOfComponentModel>().subViews = {first.get()};
        object->Data<QORViewsOfComponentModel>().additionalViews = {second.get()};
        object->Data<QORKEVSetModel>().upgradable = true;
        SetPreventRootUpgrade(0);
        const HRESULT hr = run.Measure([&] {
          QORIDftContextualMenuInfos_var menu(object.get());
          return menu ? rule.ask(*menu) : E_NOINTERFACE;
        });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, rule.unfaulted);
        }
      },
      [&](const SweepStep& step) {
        // A failure at one of these steps can come before there is an extension to ask; the scene
        // then answers E_NOINTERFACE, which no rule lists.
        const bool reachingTheExtension =
            step.operation == "QueryInterface(QORIDftContextualMenuInfos)" ||
            step.operation == "ToCreateBOA" || step.operation == "QORBaseUnknown::operator new";
        if (!reachingTheExtension) {
          EXPECT_TRUE(rule.results.count(step.result)) << step.operation << " gave " << step.result;
        }
        for (const Report& r : step.reports)
          EXPECT_TRUE(reportable.count(r.kind + "|" + r.detail))
              << step.operation << ": " << r.text;
        // A failed result is always reported.
        if (step.result == E_UNEXPECTED) {
          // S_FALSE and E_NOTIMPL are exempt, since a failed call can lead to them without a
          // report.
          EXPECT_FALSE(step.reports.empty()) << step.operation;
        }
        // Matched by name, so every occurrence of the call must have this outcome, not just the
        // first.
        for (const FailedCall& failed : rule.failedCalls) {
          if (step.operation != failed.operation) continue;
          EXPECT_EQ(step.result, failed.result) << step.operation;
          Kinds kinds;
          for (const Report& r : step.reports) kinds.push_back(r.kind + "|" + r.detail);
          EXPECT_EQ(kinds, failed.reports) << step.operation;
        }
      });
  // A listed call that never ran would leave the checks above unreached, so each must appear among
  // the calls seen.
  for (const FailedCall& failed : rule.failedCalls)
    EXPECT_NE(std::find(calls.begin(), calls.end(), failed.operation), calls.end())
        << failed.operation;
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuSweep, ::testing::ValuesIn(kSweptRules),
                         [](const ::testing::TestParamInfo<SweptRule>& info) {
                           return info.param.name;
                         });

}  // namespace
