// The view-properties dialog's access to annotation views and extraction
// views: which frames it offers, the view name (adapter first, then the
// alias, corrected by the naming rules) and the 3D view context value.
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QOR3DViewContextModel.h"
#include "QORAdaptedViewNameModel.h"
#include "QORAliasModel.h"
#include "QORDbuNamingToolbox.h"
#include "QORDibTolerances.h"
#include "QORFrmEditor.h"
#include "QORIAlias.h"
#include "QORIBuildPath.h"
#include "QORIDft3DViewContext.h"
#include "QORNamingContextModel.h"
#include "QORStandInEffects.h"
#include "QORStandInSession.h"
#include "QORViewEditPropertiesAdapt.h"

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kevtest;
using Lines = std::vector<std::string>;

// One of the two classes, by the late type it extends.
struct ClassRow {
  // The late type is passed to Make to create the view, so a test written once can run against
  // either class.
  const char* lateType;
  const char* className;
  // Forms part of the generated test names, so it has to stay within letters, digits and
  // underscores, as GoogleTest requires.
  const char* tag;
};
const ClassRow kExtractionView{"QORTPSExtractionView", "QORETPSExtractionViewViewEditProperties",
                               "ExtractionView"};
const ClassRow kAnnotationView{"QORTPSView", "QORETPSViewViewEditProperties", "AnnotationView"};
const ClassRow kBothClasses[] = {kExtractionView, kAnnotationView};
// GoogleTest finds this overload by argument-dependent lookup and prints the class name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ClassRow& row, std::ostream* os) { *os << row.className; }

// The interface as the dialog obtains it from the object.
QORIDrwViewEditProperties_var PropertiesOf(QORBaseUnknown* object) {
  // Constructing the _var from the object performs the interface query. The result is null when
  // the query yields nothing, so tests that can meet that case check it before calling through it.
  return QORIDrwViewEditProperties_var(object);
}

// Reads the stored data directly and not through QORIAlias, so it still works on a view whose
// alias interface is withheld, as in the NoAlias scene.
std::string AliasOf(QORModelObject* object) {
  return object->Data<QORAliasModel>().alias.ConvertToUTF8();
}

// Every report names the source file of the class that made it.
void ExpectReportsFrom(const ClassRow& row) {
  // With no reports the loop does nothing and passes. Callers therefore compare ReportKinds() as
  // well, which pins down how many reports there were and of what kind.
  for (const Report& r : Reports()) EXPECT_EQ(r.file, SourceFileOf(row.className)) << r.text;
}

// A failure answer always comes with a report: nothing fails silently.
// E_NOINTERFACE is the sweep scenarios' own answer when the object gave no interface.
void ExpectFailureReported(HRESULT hr) {
  // S_FALSE is a success code, so FAILED() lets it through: an answer of "nothing changed" needs
  // no report.
  if (FAILED(hr) && hr != E_NOINTERFACE) {
    EXPECT_FALSE(Reports().empty()) << std::hex << hr;
  }
}

// Carries the tests written for one particular view class; those that hold for both classes use
// the parameterised fixtures below.
class ViewEditProperties : public KEVTest {};

// ---- What each class answers itself ---------------------------------------

TEST_F(ViewEditProperties, ExtractionViewOffersNoFrameAndNoValueButItsName) {
  ModelRef view = Make("QORTPSExtractionView", "ev");
  view->Data<QORAliasModel>().alias = "Extraction 1";
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  ASSERT_TRUE(properties);
  EXPECT_TRUE(properties->IsValid());
  EXPECT_FALSE(properties->WithAngleScaleRatioFrame());
  EXPECT_FALSE(properties->WithAttributesFrame());

  // Arbitrary starting values that no success path would leave behind. Finding them again after
  // the calls proves that an E_NOTIMPL answer leaves its output arguments alone.
  double value = 7.5;
  unsigned char a = 9, b = 9;
  EXPECT_EQ(properties->GetContextValue(value), E_NOTIMPL);
  EXPECT_EQ(properties->SetContextValue(2.0), E_NOTIMPL);
  EXPECT_EQ(properties->GetFrameVisibility(a, b), E_NOTIMPL);
  EXPECT_EQ(properties->SetFrameVisibility(0), E_NOTIMPL);
  EXPECT_EQ(properties->GetAttributeFlag(a, b), E_NOTIMPL);
  EXPECT_EQ(value, 7.5);
  EXPECT_EQ(a, 9);
  EXPECT_EQ(b, 9);

  // The name is the one operation here that does real work for an extraction view: it comes from
  // the alias, with no report and no recorded effect.
  QORUnicodeString name, second, third;
  unsigned char handled = 1;
  EXPECT_EQ(properties->GetViewNameForKBX(name, second, third, handled), S_OK);
  EXPECT_EQ(name, QORUnicodeString("Extraction 1"));
  EXPECT_TRUE(ReportKinds().empty());
  EXPECT_TRUE(QORStandIn::Effects().empty());
}

TEST_F(ViewEditProperties, AnnotationViewKeepsTheAdaptersFramesAndHasNoAttributeFlag) {
  ModelRef view = Make("QORTPSView", "v");
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  ASSERT_TRUE(properties);
  EXPECT_TRUE(properties->IsValid());
  EXPECT_TRUE(properties->WithAngleScaleRatioFrame());
  EXPECT_TRUE(properties->WithAttributesFrame());
  // Both flags start as the opposite of what is expected, so the test fails if the call leaves
  // either one unwritten. The S_FALSE answer still delivers its outputs: the value is off, and the
  // attribute counts as available.
  unsigned char value = 1, available = 0;
  EXPECT_EQ(properties->GetAttributeFlag(value, available), S_FALSE);
  EXPECT_FALSE(value);
  EXPECT_TRUE(available);
  EXPECT_TRUE(ReportKinds().empty());
}

// The instantiation for both classes stands further down, after the adapter tests. A TEST_P added
// to this fixture runs for both without further registration.
class EveryClass : public KEVTest, public ::testing::WithParamInterface<ClassRow> {};

// The macro must be defined before the .def file is included, because each entry there expands to
// one expectation on p. An entry added to that file is tested here automatically, and #name puts
// the operation's name into the failure message.
TEST_P(EveryClass, LeavesTheReservedOperationsUnanswered) {
  ModelRef view = Make(GetParam().lateType);
  QORIDrwViewEditProperties_var p = PropertiesOf(view);
  // Has to be an ASSERT: the expanded lines below dereference p.
  ASSERT_TRUE(p);
#define QOR_VIEW_EDIT_RESERVED(name) EXPECT_EQ(p->name(), E_NOTIMPL) << #name;
#include "QORViewEditPropertiesOperations.def"
}

// ---- Reading the view name ------------------------------------------------

TEST_P(EveryClass, ReadsTheAliasWhenTheAdapterDoesNotKeepTheName) {
  ModelRef view = Make(GetParam().lateType, "v");
  view->Data<QORAliasModel>().alias = "Front view";
  // The name starts as "old" to show that it is replaced, while "s" and "t" must survive, since
  // the alias supplies just the first name. The handled flag starts at 1 because the call must
  // clear it when the adapter does not keep the name.
  QORUnicodeString name("old"), second("s"), third("t");
  unsigned char handled = 1;
  EXPECT_EQ(PropertiesOf(view)->GetViewNameForKBX(name, second, third, handled), S_OK);
  EXPECT_FALSE(handled);
  EXPECT_EQ(name, QORUnicodeString("Front view"));
  EXPECT_EQ(second, QORUnicodeString("s"));
  EXPECT_EQ(third, QORUnicodeString("t"));
  EXPECT_TRUE(ReportKinds().empty());
}

TEST_P(EveryClass, WithoutAliasReadingTheNameIsUnexpected) {
  ModelRef view = Make(GetParam().lateType);
  // With neither an adapter name nor an alias there is no source left. The flag is still cleared,
  // but the caller's name stays "old", so a failed read does not blank it.
  view->Withhold(IID_QORIAlias);
  QORUnicodeString name("old"), second, third;
  unsigned char handled = 1;
  EXPECT_EQ(PropertiesOf(view)->GetViewNameForKBX(name, second, third, handled), E_UNEXPECTED);
  EXPECT_FALSE(handled);
  EXPECT_EQ(name, QORUnicodeString("old"));
  EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler"}));
  ExpectReportsFrom(GetParam());
}

// ---- Renaming through the alias --------------------------------------------

// What surrounds the renamed view.
enum class Scene {
  Plain,        // an editor with an empty active path: no naming context
  Sheet,        // the editor edits a sheet that names "Front view" and "Front view (2)"
  NoBuildPath,  // the view cannot build its path
  NoEditor,     // the session has no editor
  NoAlias,      // the view has no alias
};

// One rename request and everything observable about it. Both classes run each case and must
// behave the same.
struct RenameCase {
  const char* title;
  Scene scene;
  // The alias before the request, which decides whether the requested name counts as a change.
  const char* alias;
  const char* requested;
  // S_OK means that the alias was written, S_FALSE that there was nothing to change, and a failure
  // code that the request was refused.
  HRESULT result;
  // Compared with the alias when the result is S_OK. For other results the test compares with the
  // alias read beforehand, so this entry then just documents the unchanged name.
  const char* stored;
  Lines reports;
};

// In CorrectedBlanksAndCharacters the outer blanks and the tab are trimmed and '/', ':' and '*'
// each become '_', while inner blanks stay. Uniqueness ignores case: "FRONT VIEW" meets "Front
// view" and "Front view (2)", so it becomes "FRONT VIEW (3)" in the requested spelling. The test
// for an unchanged name does respect case, so "front view" replaces "Front view". When correction
// is impossible, the name is stored as typed and the rename still succeeds; a missing alias is
// what makes it fail.
const RenameCase kRenames[] = {
    {"NewName", Scene::Plain, "View A", "Front view", S_OK, "Front view", {}},
    {"SameName", Scene::Plain, "Front view", "Front view", S_FALSE, "Front view", {}},
    {"EmptyName", Scene::Plain, "Front view", "", S_FALSE, "Front view", {}},
    {"OtherCaseIsANewName", Scene::Plain, "Front view", "front view", S_OK, "front view", {}},
    {"CorrectedBlanksAndCharacters",
     Scene::Plain,
     "View A",
     "  Section A/B: *draft*\t ",
     S_OK,
     "Section A_B_ _draft_",
     {}},
    {"MadeUniqueInItsSheet", Scene::Sheet, "Top view", "FRONT VIEW", S_OK, "FRONT VIEW (3)", {}},
    {"OwnNameDoesNotCount", Scene::Sheet, "Top view", "TOP VIEW", S_OK, "TOP VIEW", {}},
    {"UncorrectedWithoutBuildPath",
     Scene::NoBuildPath,
     "View A",
     " A/B ",
     S_OK,
     " A/B ",
     {"ON POINTER |NULL handler"}},
    {"UncorrectedWithoutEditor", Scene::NoEditor, "View A", " A/B ", S_OK, " A/B ", {}},
    {"UncorrectableStoredAsGiven", Scene::Plain, "View A", "   ", S_OK, "   ", {"BOOL IS FALSE|"}},
    {"RefusedWithoutAlias",
     Scene::NoAlias,
     "View A",
     "Front view",
     E_UNEXPECTED,
     "View A",
     {"ON POINTER |NULL handler"}},
};

void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.title; }

// Builds the scene around `view`; answers what must live as long as it.
std::vector<ModelRef> Arrange(Scene scene, QORModelObject* view) {
  // Owns the sheet and its other views. The caller must hold the returned vector until the rename
  // has been checked, or the naming context would lose its objects; in the other scenes it is
  // empty.
  std::vector<ModelRef> keep;
  switch (scene) {
    // The sheet goes in first, at index 0, which is why the member loop below starts at 1. The
    // view under test joins the members last, so that OwnNameDoesNotCount really finds the view's
    // own name in the context and has to ignore it. Setting the active path makes the sheet the
    // source of that context.
    case Scene::Sheet: {
      keep.push_back(Make("QORDrwSheet", "sheet"));
      for (const char* name : {"Front view", "Front view (2)"}) {
        keep.push_back(Make("QORTPSView", name));
        keep.back()->Data<QORAliasModel>().alias = name;
      }
      auto& members = keep[0]->Data<QORNamingContextModel>().members;
      for (size_t i = 1; i < keep.size(); ++i) members.emplace_back(keep[i].get());
      members.emplace_back(view);
      QORStandIn::SetActivePath(keep[0]);
      break;
    }
    case Scene::NoBuildPath:
      // The view stays intact apart from this one interface, so the rename goes on but without a
      // corrected name.
      view->Withhold(IID_QORIBuildPath);
      break;
    case Scene::NoEditor:
      QORStandIn::SetEditorPresent(false);
      break;
    case Scene::NoAlias:
      view->Withhold(IID_QORIAlias);
      break;
    case Scene::Plain:
      break;
  }
  return keep;
}

// Combine forms the full product: 2 classes times 11 rename cases give 22 tests.
class Rename : public KEVTest,
               public ::testing::WithParamInterface<std::tuple<ClassRow, RenameCase>> {};

TEST_P(Rename, StoresTheCorrectedNameOrRefuses) {
  const auto& [row, c] = GetParam();
  ModelRef view = Make(row.lateType, "view");
  view->Data<QORAliasModel>().alias = c.alias;
  // Named and kept to the end of the test although it is not read again: it keeps the sheet and
  // the sibling views alive during the rename.
  const std::vector<ModelRef> scene = Arrange(c.scene, view);
  // Read after the scene is built and before the rename, so a refused or needless request can be
  // shown to leave the alias as it was.
  const std::string before = AliasOf(view);
  EXPECT_EQ(PropertiesOf(view)->SetViewNameForKBX(c.requested, "second", "third"), c.result);
  EXPECT_EQ(AliasOf(view), c.result == S_OK ? c.stored : before);
  EXPECT_EQ(ReportKinds(), c.reports);
  ExpectReportsFrom(row);
  // The effect log starts each line with the object's name, here "view". Comparing the whole log
  // shows one write for S_OK and none otherwise, and that "second" and "third" have no effect when
  // the name goes through the alias.
  const Lines written =
      c.result == S_OK ? Lines{std::string("view: alias = ") + c.stored} : Lines{};
  EXPECT_EQ(QORStandIn::EffectLines(), written);
}

// With an empty prefix the names read like
// Rename.StoresTheCorrectedNameOrRefuses/AnnotationView_NewName. The titles must stay unique and
// free of blanks, since they become part of these names.
INSTANTIATE_TEST_SUITE_P(
    , Rename, ::testing::Combine(::testing::ValuesIn(kBothClasses), ::testing::ValuesIn(kRenames)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).tag) + "_" + std::get<1>(info.param).title;
    });

// A round trip through one interface pointer: " Detail <A> " loses its outer blanks and its angle
// brackets become '_'. Reading back gives the corrected name and not the typed one.
TEST_F(ViewEditProperties, ARenamedViewReadsItsNewName) {
  ModelRef view = Make("QORTPSView", "view");
  view->Data<QORAliasModel>().alias = "View A";
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  ASSERT_EQ(properties->SetViewNameForKBX(" Detail <A> ", "", ""), S_OK);
  QORUnicodeString name, second, third;
  unsigned char handled = 1;
  EXPECT_EQ(properties->GetViewNameForKBX(name, second, third, handled), S_OK);
  EXPECT_EQ(name, QORUnicodeString("Detail _A_"));
  // Asking again for the name just stored changes nothing.
  EXPECT_EQ(properties->SetViewNameForKBX("Detail _A_", "", ""), S_FALSE);
  // One line for two set calls: the second, which repeated the corrected name, wrote nothing.
  EXPECT_EQ(QORStandIn::EffectLines(), (Lines{"view: alias = Detail _A_"}));
}

// ---- Names that the adapter keeps ------------------------------------------

struct AdapterCase {
  // One answer the adapter gives for both reading and writing, with the reports each direction
  // adds. S_FALSE is where they differ: reading reports it, while writing takes it as a normal
  // outcome.
  const char* title;
  HRESULT answer;
  Lines getReports;  // the get reports every answer but S_OK
  Lines setReports;  // the set only failures
};

const AdapterCase kAdapterAnswers[] = {
    {"Done", S_OK, {}, {}},
    {"NothingToDo", S_FALSE, {"BOOL IS FALSE|"}, {}},
    {"Failed", E_FAIL, {"BOOL IS FALSE|"}, {"BOOL IS FALSE|"}},
};

void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.title; }

class AdapterName : public KEVTest,
                    public ::testing::WithParamInterface<std::tuple<ClassRow, AdapterCase>> {
 protected:
  // A view whose name the adapter keeps; without alias, so that any use of it would show.
  ModelRef AdaptedView(HRESULT answer) {
    // The handled flag makes the adapter claim the name, so its result and its three strings
    // become the whole answer. Withholding the alias turns a wrong fallback into an E_UNEXPECTED
    // answer or an extra report, which the tests would catch.
    ModelRef view = Make(std::get<0>(GetParam()).lateType, "view");
    QORAdaptedViewNameModel& data = view->Data<QORAdaptedViewNameModel>();
    data.handled = true;
    data.getResult = data.setResult = answer;
    data.name = "Kept name";
    data.second = "kept second";
    data.third = "kept third";
    view->Withhold(IID_QORIAlias);
    return view;
  }
};

// The three names and the handled flag arrive even when the adapter answers S_FALSE or E_FAIL; the
// result code does not suppress them. The flag starts at 0 so that the call itself must set it.
TEST_P(AdapterName, GetPassesTheAdaptersAnswerThrough) {
  const auto& [row, c] = GetParam();
  ModelRef view = AdaptedView(c.answer);
  QORUnicodeString name, second, third;
  unsigned char handled = 0;
  EXPECT_EQ(PropertiesOf(view)->GetViewNameForKBX(name, second, third, handled), c.answer);
  EXPECT_TRUE(handled);
  EXPECT_EQ(name, QORUnicodeString("Kept name"));
  EXPECT_EQ(second, QORUnicodeString("kept second"));
  EXPECT_EQ(third, QORUnicodeString("kept third"));
  EXPECT_EQ(ReportKinds(), c.getReports);
  ExpectReportsFrom(row);
}

// The adapter's code comes back unchanged, including S_FALSE and E_FAIL, and there is no second
// attempt through the alias. Unlike the alias path, all three names are passed on.
TEST_P(AdapterName, SetPassesTheAdaptersAnswerThrough) {
  const auto& [row, c] = GetParam();
  ModelRef view = AdaptedView(c.answer);
  EXPECT_EQ(PropertiesOf(view)->SetViewNameForKBX(" New/name ", "new second", "new third"),
            c.answer);
  EXPECT_EQ(ReportKinds(), c.setReports);
  ExpectReportsFrom(row);
  const QORAdaptedViewNameModel& data = view->Data<QORAdaptedViewNameModel>();
  if (c.answer == S_OK) {
    // Handed over as typed: the naming rules are the adapter's business here.
    EXPECT_EQ(data.name, QORUnicodeString(" New/name "));
    EXPECT_EQ(data.second, QORUnicodeString("new second"));
    EXPECT_EQ(data.third, QORUnicodeString("new third"));
    // The two blanks after the equals sign are intended: one belongs to the log format, the other
    // is the untrimmed leading blank of the name. The slash also survives, which shows that no
    // naming rule was applied.
    EXPECT_EQ(QORStandIn::EffectLines(), (Lines{"view: adapter view name =  New/name "}));
  } else {
    // For S_FALSE and E_FAIL nothing may have been written anywhere, neither by the adapter nor to
    // the alias.
    EXPECT_TRUE(QORStandIn::Effects().empty());
  }
}

// Gives 2 classes times 3 answers, 6 tests for each of the two test bodies.
INSTANTIATE_TEST_SUITE_P(, AdapterName,
                         ::testing::Combine(::testing::ValuesIn(kBothClasses),
                                            ::testing::ValuesIn(kAdapterAnswers)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).tag) + "_" +
                                  std::get<1>(info.param).title;
                         });

INSTANTIATE_TEST_SUITE_P(, EveryClass, ::testing::ValuesIn(kBothClasses),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- The 3D view context value ---------------------------------------------

double ScaleTolerance() { return QORDibTolerances().GetTolerance(DibScaleTolerance); }

// 0.75 has an exact binary form, so comparing with EXPECT_EQ instead of a tolerance is sound.
TEST_F(ViewEditProperties, ReadsTheContextValue) {
  ModelRef view = Make("QORTPSView", "view");
  view->Data<QOR3DViewContextModel>().value = 0.75;
  double value = 0;
  EXPECT_EQ(PropertiesOf(view)->GetContextValue(value), S_OK);
  EXPECT_EQ(value, 0.75);
}

// Reading and writing each need the context and fail separately, hence two identical reports in
// the log. The caller's 3.0 survives the failed read.
TEST_F(ViewEditProperties, WithoutContextTheValueIsUnexpectedAndUntouched) {
  ModelRef view = Make("QORTPSView", "view");
  view->Withhold(IID_QORIDft3DViewContext);
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  double value = 3.0;
  EXPECT_EQ(properties->GetContextValue(value), E_UNEXPECTED);
  EXPECT_EQ(value, 3.0);
  EXPECT_EQ(properties->SetContextValue(2.0), E_UNEXPECTED);
  EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
  ExpectReportsFrom(kAnnotationView);
  EXPECT_TRUE(QORStandIn::Effects().empty());
}

// Describes a new value by its distance from a current value of 1.0, in units that can hit the
// tolerance exactly or miss it by the smallest possible step.
struct ToleranceCase {
  const char* title;
  int toleranceSteps;  // the new value: 1.0 plus this many tolerances...
  // With one tolerance step, -1 here lands just inside the tolerance and gives S_FALSE, 0 lands
  // exactly on it and gives S_OK. The value is thus written when the difference is at least the
  // tolerance, not just when it is greater.
  int ulpSteps;        // ...plus this many units of the last place at 1.0
  HRESULT result;
};

// The tolerance of kind 3 is a power of two, so each of these values is exact.
const ToleranceCase kTolerances[] = {
    {"Unchanged", 0, 0, S_FALSE},  {"JustBelowAbove", 1, -1, S_FALSE}, {"EqualAbove", 1, 0, S_OK},
    {"JustOverAbove", 1, 1, S_OK}, {"JustBelowUnder", -1, 1, S_FALSE}, {"EqualUnder", -1, 0, S_OK},
    {"FarAbove", 1000, 0, S_OK},
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.title; }

class ContextValue : public KEVTest, public ::testing::WithParamInterface<ToleranceCase> {};

// Runs the same boundary from above and from below, so the rule is shown to use the absolute
// difference.
TEST_P(ContextValue, IsWrittenOnlyFromTheToleranceOn) {
  const ToleranceCase& c = GetParam();
  const double current = 1.0;
  const double tolerance = ScaleTolerance();
  // The gap between 1.0 and the next larger double. Doubles just below 1.0 lie half as far apart,
  // so a whole step of this size is exact on that side too.
  const double ulp = std::nextafter(current, 2.0) - current;
  const double requested = current + c.toleranceSteps * tolerance + c.ulpSteps * ulp;
  // Rounding could move a value across the boundary and make the case test something else. If the
  // tolerance ever changes to one that cannot be added exactly, the test stops here instead of
  // giving a misleading result.
  ASSERT_EQ(std::fabs(requested - current),
            std::fabs(c.toleranceSteps * tolerance + c.ulpSteps * ulp))
      << "the case cannot be formed exactly with this tolerance";

  ModelRef view = Make("QORTPSView", "view");
  view->Data<QOR3DViewContextModel>().value = current;
  EXPECT_EQ(PropertiesOf(view)->SetContextValue(requested), c.result);
  // The exact comparison also shows that the requested value is stored as given, not rounded to a
  // multiple of the tolerance.
  EXPECT_EQ(view->Data<QOR3DViewContextModel>().value, c.result == S_OK ? requested : current);
  EXPECT_EQ(QORStandIn::Effects().size(), c.result == S_OK ? 1u : 0u);
  EXPECT_TRUE(ReportKinds().empty());
}

INSTANTIATE_TEST_SUITE_P(, ContextValue, ::testing::ValuesIn(kTolerances),
                         [](const auto& info) { return std::string(info.param.title); });

// The tolerance rule cannot handle these values: a comparison with NaN is false, and an infinity
// differs from 1.0 by more than any finite tolerance and would pass as a change. They need a
// refusal of their own.
class NonFiniteContextValue : public KEVTest, public ::testing::WithParamInterface<double> {};

TEST_P(NonFiniteContextValue, IsRefusedAndNothingIsWritten) {
  ModelRef view = Make("QORTPSView", "view");
  view->Data<QOR3DViewContextModel>().value = 1.0;
  // The refusal has the same code as a missing context; the kind of report tells them apart, "BOOL
  // IS FALSE" here against "NULL handler" there.
  EXPECT_EQ(PropertiesOf(view)->SetContextValue(GetParam()), E_UNEXPECTED);
  EXPECT_EQ(view->Data<QOR3DViewContextModel>().value, 1.0);
  EXPECT_TRUE(QORStandIn::Effects().empty());
  EXPECT_EQ(ReportKinds(), (Lines{"BOOL IS FALSE|"}));
  ExpectReportsFrom(kAnnotationView);
}

INSTANTIATE_TEST_SUITE_P(, NonFiniteContextValue,
                         ::testing::Values(std::nan(""), HUGE_VAL, -HUGE_VAL),
                         [](const auto& info) {
                           // NaN must be tested first: NaN > 0 is false, so it would otherwise be
                           // named MinusInfinity and clash with the real one.
                           return std::isnan(info.param) ? "NaN"
                                  : info.param > 0       ? "PlusInfinity"
                                                         : "MinusInfinity";
                         });

// ---- Fault injection --------------------------------------------------------

class ViewEditPropertiesSweep : public KEVTest, public ::testing::WithParamInterface<ClassRow> {};

// The scenario has to hold with and without an injected fault. Exact values are therefore checked
// in the unfaulted run alone, and the rule that failures are reported is checked in each run.
TEST_P(ViewEditPropertiesSweep, ReadingTheName) {
  const ClassRow row = GetParam();
  const auto calls = RunFaultSweep([row](SweepRun& run) {
    ModelRef view = Make(row.lateType, "view");
    view->Data<QORAliasModel>().alias = "Front view";
    QORUnicodeString name;
    QORUnicodeString second, third;
    unsigned char handled = 1;
    // What happens inside Measure makes up the call list below. Making the view stays outside,
    // while the interface query belongs inside because it is one of the calls that may fail.
    const HRESULT hr = run.Measure([&] {
      QORIDrwViewEditProperties_var properties = PropertiesOf(view);
      // A fault during the query can leave the pointer null, so it is checked before use.
      return properties ? properties->GetViewNameForKBX(name, second, third, handled)
                        : E_NOINTERFACE;
    });
    if (run.Unfaulted()) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(name, QORUnicodeString("Front view"));
    }
    ExpectFailureReported(hr);
  });
  // The list fixes the order as well as the calls: the adapter is asked first, and the alias is
  // queried and read after it. A change that adds, drops or reorders a call on this path must
  // update the list.
  EXPECT_EQ(calls, (Lines{"QueryInterface(QORIDrwViewEditProperties)", "ToCreateBOA",
                          "QORBaseUnknown::operator new",
                          "QORViewEditPropertiesAdapt::DoGetViewNameForKBX",
                          "QueryInterface(QORIAlias)", "QORIAlias::GetAliasName"}));
}

TEST_P(ViewEditPropertiesSweep, Renaming) {
  const ClassRow row = GetParam();
  const auto calls = RunFaultSweep(
      [row](SweepRun& run) {
        ModelRef view = Make(row.lateType, "view");
        view->Data<QORAliasModel>().alias = "Top view";
        // Uses the sheet so that the rename passes through correction and uniqueness: "Front view"
        // and "Front view (2)" are taken, which gives "Front view (3)".
        const std::vector<ModelRef> scene = Arrange(Scene::Sheet, view);
        const HRESULT hr = run.Measure([&] {
          QORIDrwViewEditProperties_var properties = PropertiesOf(view);
          return properties ? properties->SetViewNameForKBX("Front view", "", "") : E_NOINTERFACE;
        });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
          EXPECT_EQ(AliasOf(view), "Front view (3)");
        }
        // S_OK exactly when the alias was written, and every failure reported.
        const bool written = !QORStandIn::Effects().empty();
        // The stored name itself is not checked under a fault, because losing the correction may
        // still end in S_OK with the name as typed. What must hold is that the answer and the
        // write agree.
        EXPECT_EQ(hr == S_OK, written) << std::hex << hr;
        ExpectFailureReported(hr);
      },
      [](const SweepStep& step) {
        // Looks at the step in which the write itself was the faulted operation: it must produce
        // exactly one report, of the failed-check kind and not the null-pointer kind.
        if (step.operation == "QORIAlias::SetAliasName") {
          EXPECT_EQ(KindsOf(step.reports), (Lines{"BOOL IS FALSE|"}));
        }
      });
  // The alias is read before any correction starts, and writing it is the last call, so a failure
  // earlier in the chain cannot leave a half-finished rename behind.
  EXPECT_EQ(calls,
            (Lines{"QueryInterface(QORIDrwViewEditProperties)", "ToCreateBOA",
                   "QORBaseUnknown::operator new",
                   "QORViewEditPropertiesAdapt::DoSetViewNameForKBX", "QueryInterface(QORIAlias)",
                   "QORIAlias::GetAliasName", "QueryInterface(QORIBuildPath)",
                   "QORFrmEditor::GetCurrentEditor", "QORIBuildPath::BuildObjectPath",
                   "QORDbuNamingToolbox::RetrieveCorrectedName", "QORIAlias::SetAliasName"}));
}

INSTANTIATE_TEST_SUITE_P(, ViewEditPropertiesSweep, ::testing::ValuesIn(kBothClasses),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(ViewEditProperties, SweepReadingTheContextValue) {
  RunFaultSweep([](SweepRun& run) {
    ModelRef view = Make("QORTPSView", "view");
    view->Data<QOR3DViewContextModel>().value = 0.5;
    // A value the context never holds here, so a read that failed with E_UNEXPECTED can be shown
    // to have left it alone.
    double value = -1;
    const HRESULT hr = run.Measure([&] {
      QORIDrwViewEditProperties_var properties = PropertiesOf(view);
      return properties ? properties->GetContextValue(value) : E_NOINTERFACE;
    });
    if (run.Unfaulted()) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(value, 0.5);
    }
    if (hr == E_UNEXPECTED) {
      EXPECT_EQ(value, -1);
      EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler"}));
    }
  });
}

TEST_F(ViewEditProperties, SweepWritingTheContextValue) {
  const auto calls = RunFaultSweep(
      [](SweepRun& run) {
        ModelRef view = Make("QORTPSView", "view");
        view->Data<QOR3DViewContextModel>().value = 1.0;
        const HRESULT hr = run.Measure([&] {
          QORIDrwViewEditProperties_var properties = PropertiesOf(view);
          // 1.5 lies far enough from the current 1.0 to count as a change; a value within the
          // tolerance would end in S_FALSE and the write would not be reached.
          return properties ? properties->SetContextValue(1.5) : E_NOINTERFACE;
        });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
        }
        EXPECT_EQ(hr == S_OK, !QORStandIn::Effects().empty()) << std::hex << hr;
        ExpectFailureReported(hr);
      },
      [](const SweepStep& step) {
        if (step.operation == "QORIDft3DViewContext::SetContextDouble") {
          EXPECT_EQ(KindsOf(step.reports), (Lines{"BOOL IS FALSE|"}));
        }
      });
  // The current value and the tolerance are both fetched before the write, since the decision to
  // write depends on comparing them.
  EXPECT_EQ(calls,
            (Lines{"QueryInterface(QORIDrwViewEditProperties)", "ToCreateBOA",
                   "QORBaseUnknown::operator new", "QueryInterface(QORIDft3DViewContext)",
                   "QORIDft3DViewContext::GetContextDouble", "QORDibTolerances::GetTolerance",
                   "QORIDft3DViewContext::SetContextDouble"}));
}

}  // namespace
