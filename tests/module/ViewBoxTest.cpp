// The 2D box that annotation views and extraction views occupy in their
// drafting view: own extent, related object, 3D background in the layouts,
// the views and extraction points of an extraction view, and the last reset.
#include "DraftingScene.h"
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORDbuViewBoxTools.h"
#include "QORDrwViewModel.h"
#include "QORFrmContext.h"
#include "QORIDbsViewTextAccess.h"
#include "QORIKEVView.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"
#include "QORKEVViewModel.h"
#include "QORPathElement.h"
#include "QORStandInChecks.h"
#include "QORStandInSession.h"
#include "QORViewBackgroundModel.h"
#include "QORViewTextModel.h"
#include "ScopedEnv.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace {

using namespace kevtest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kViewSource = SourceFileOf("QORETPSViewDbsContextSpecific");
const std::string kExtractionSource = SourceFileOf("QORETPSExtractionViewDbsContextSpecific");
const QOR2DBoundingBox kCallerBox(10, 20, 30, 40);

// Same floats, a NaN matching a NaN.
bool SameBox(const QOR2DBoundingBox& a, const QOR2DBoundingBox& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
  auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  return same(a.GetXMin(), b.GetXMin()) && same(a.GetXMax(), b.GetXMax()) &&
         same(a.GetYMin(), b.GetYMin()) && same(a.GetYMax(), b.GetYMax());
}

void ExpectBoxNear(const QOR2DBoundingBox& box, float xmin, float xmax, float ymin, float ymax) {
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_FLOAT_EQ(box.GetXMin(), xmin);
  EXPECT_FLOAT_EQ(box.GetXMax(), xmax);
  EXPECT_FLOAT_EQ(box.GetYMin(), ymin);
  EXPECT_FLOAT_EQ(box.GetYMax(), ymax);
}

// A view text of its own extent, shown.
QORViewTextModel& GiveViewText(QORModelObject* view, QORMathPoint2D low, QORMathPoint2D high) {
  QORViewTextModel& text = view->Data<QORViewTextModel>();
  text.hasViewText = S_OK;
  text.hasExtent = true;
  text.low = low;
  text.high = high;
  return text;
}

// The view's 3D background, along the model's axes.
void GiveBackground(QORModelObject* view, QORMathPoint low, QORMathPoint high) {
  QORViewBackgroundModel& background = view->Data<QORViewBackgroundModel>();
  background.low = low;
  background.high = high;
}

class ViewBox : public KEVTest {
 protected:
  void SetUp() override {
    KEVTest::SetUp();
    QORStandIn::ClearLogs();
  }
  ScopedEnv _oldOverall{"OldKEVOverall", nullptr};
};

// ---- flags ------------------------------------------------------------------

struct FlagsCase {
  const char* lateType;
  int flags;
};

std::ostream& operator<<(std::ostream& out, const FlagsCase& c) {
  return out << c.lateType << "/" << c.flags;
}

class RefusedFlags : public ViewBox, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(RefusedFlags, WithoutTheRequestBitNothingIsAskedAndTheBoxIsUntouched) {
  const FlagsCase& c = GetParam();
  const QORMathPlane plane;
  ModelRef view = AnnotationView({0, 0}, {1, 1}, &plane);
  GiveViewText(view.get(), {2, 2}, {3, 3});
  ModelRef extraction = ExtractionView({view.get()}, {QORMathPoint(), QORMathPoint(1, 1, 1)});
  QORModelObject* asked = std::string(c.lateType) == "QORTPSView" ? view.get() : extraction.get();
  QORIDbsContextSpecific_var context(asked);
  ASSERT_TRUE(context);
  QORPathElement path(asked);
  QOR2DBoundingBox box = kCallerBox;
  QORStandIn::FaultRecord();
  EXPECT_EQ(context->ComputeViewBox(c.flags, path, box), E_UNEXPECTED);
  QORStandIn::FaultDisarm();
  EXPECT_TRUE(QORStandIn::FaultTrace().empty()) << QORStandIn::FaultTrace()[0];
  EXPECT_EQ(box, kCallerBox);
  ASSERT_EQ(ReportKinds(), std::vector<std::string>{"BOOL IS FALSE|"});
  EXPECT_EQ(Reports()[0].file, asked == view.get() ? kViewSource : kExtractionSource);
}

INSTANTIATE_TEST_SUITE_P(Flags, RefusedFlags,
                         ::testing::Values(FlagsCase{"QORTPSView", 0}, FlagsCase{"QORTPSView", 0x2},
                                           FlagsCase{"QORTPSView", 0x10},
                                           FlagsCase{"QORTPSView", 0x32},
                                           FlagsCase{"QORTPSExtractionView", 0},
                                           FlagsCase{"QORTPSExtractionView", 0x12}));

// ---- annotation view: own extent ----------------------------------------------

struct ExtentCase {
  const char* name;
  QORMathPoint2D low, high;
  const char* oldOverall;  // value of OldKEVOverall, null when undefined
  QOR2DBoundingBox caller;
  QOR2DBoundingBox expected;
  HRESULT result;
};

std::ostream& operator<<(std::ostream& out, const ExtentCase& c) { return out << c.name; }

class OwnExtent : public ViewBox, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(OwnExtent, ReplacesTheBoxUnlessItIsTheUnitSquare) {
  const ExtentCase& c = GetParam();
  if (!SettableValue(c.oldOverall)) GTEST_SKIP() << "this system keeps no empty environment value";
  ScopedEnv env("OldKEVOverall", c.oldOverall);
  ModelRef view = AnnotationView(c.low, c.high);
  Placement(view.get()).x = 5;
  Placement(view.get()).y = 7;
  QORPathElement path(view.get());
  QOR2DBoundingBox box = c.caller;
  EXPECT_EQ(ComputeBox(view.get(), 0x1, box, path), c.result);
  EXPECT_TRUE(SameBox(box, c.expected)) << box << " instead of " << c.expected;
  EXPECT_TRUE(Reports().empty());
}

const QOR2DBoundingBox kUnitSquare(-0.5f, 0.5f, -0.5f, 0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnExtent,
    ::testing::Values(
        ExtentCase{"UnitSquareKeepsTheCallersBox",
                   {-0.5, -0.5},
                   {0.5, 0.5},
                   nullptr,
                   kCallerBox,
                   kCallerBox,
                   S_OK},
        // Nothing put an extent in the box: the last step moves it to the view's origin.
        ExtentCase{"UnitSquareOnAnEmptyBoxGoesToTheViewOrigin",
                   {-0.5, -0.5},
                   {0.5, 0.5},
                   nullptr,
                   {},
                   QOR2DBoundingBox(5, 5, 7, 7),
                   S_FALSE},
        ExtentCase{"UnitSquareTakenWithOldOverallEmpty",
                   {-0.5, -0.5},
                   {0.5, 0.5},
                   "",
                   kCallerBox,
                   kUnitSquare,
                   S_OK},
        ExtentCase{"UnitSquareTakenWithOldOverallSet",
                   {-0.5, -0.5},
                   {0.5, 0.5},
                   "0",
                   kCallerBox,
                   kUnitSquare,
                   S_OK},
        ExtentCase{"UnitSquareInSinglePrecision",
                   {-0.50000001, -0.49999999},
                   {0.500000001, 0.5},
                   nullptr,
                   kCallerBox,
                   kCallerBox,
                   S_OK},
        ExtentCase{"TallerThanTheUnitSquare",
                   {-0.5, -0.5},
                   {0.5, 0.6},
                   nullptr,
                   kCallerBox,
                   QOR2DBoundingBox(-0.5f, 0.5f, -0.5f, 0.6f),
                   S_OK},
        ExtentCase{"NaNIsNotTheUnitSquare",
                   {kNaN, -0.5},
                   {0.5, 0.5},
                   nullptr,
                   kCallerBox,
                   QOR2DBoundingBox(NAN, 0.5f, -0.5f, 0.5f),
                   S_OK},
        ExtentCase{
            "ExtentOnAnEmptyBox", {1, 2}, {3, 4}, nullptr, {}, QOR2DBoundingBox(1, 3, 2, 4), S_OK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewBox, ExtentThatCannotBeReadIsReportedAndUsedAsItStands) {
  ModelRef view = AnnotationView({1, 2}, {3, 4});
  view->Data<QORTPSViewModel>().cornersResult = S_FALSE;
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), 0x1, box, path), S_OK);
  EXPECT_EQ(box, QOR2DBoundingBox(1, 3, 2, 4));
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{"BOOL IS FALSE|"});
}

TEST_F(ViewBox, AnnotationViewWithoutItsViewInterfaceIsRefused) {
  ModelRef view = AnnotationView({1, 2}, {3, 4});
  view->Withhold(IID_QORITPSView);
  QORPathElement path(view.get());
  QOR2DBoundingBox box = kCallerBox;
  EXPECT_EQ(ComputeBox(view.get(), 0x13, box, path), E_UNEXPECTED);
  EXPECT_EQ(box, kCallerBox);
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{"ON POINTER |NULL handler"});
}

// ---- view text ----------------------------------------------------------------

TEST_F(ViewBox, HidesTheViewTextWhileTheExtentIsReadAndShowsItAgain) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  QORViewTextModel& text = GiveViewText(view.get(), {2, 3}, {3, 4});
  QORPathElement path(view.get());
  QOR2DBoundingBox withText, withoutText;
  EXPECT_EQ(ComputeBox(view.get(), 0x1, withText, path), S_OK);
  EXPECT_EQ(withText, QOR2DBoundingBox(0, 3, 0, 4));
  EXPECT_EQ(ComputeBox(view.get(), 0x11, withoutText, path), S_OK);
  EXPECT_EQ(withoutText, QOR2DBoundingBox(0, 1, 0, 1));
  EXPECT_TRUE(text.shown);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ViewBox, AViewTextHiddenBeforeStaysHidden) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  QORViewTextModel& text = GiveViewText(view.get(), {2, 3}, {3, 4});
  text.shown = false;
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), 0x11, box, path), S_OK);
  EXPECT_EQ(box, QOR2DBoundingBox(0, 1, 0, 1));
  EXPECT_FALSE(text.shown);
  EXPECT_TRUE(Reports().empty());
}

// ---- related object -------------------------------------------------------------

enum class Related {
  None,
  ViewWithBox,
  ViewWithTextAndBox,
  ViewWithoutBox,
  WithoutContext,
  NoKEVView
};

struct RelatedCase {
  const char* name;
  Related related;
  int flags;
  QOR2DBoundingBox expected;
  std::vector<std::string> reports;
};

std::ostream& operator<<(std::ostream& out, const RelatedCase& c) { return out << c.name; }

class RelatedObject : public ViewBox, public ::testing::WithParamInterface<RelatedCase> {};

TEST_P(RelatedObject, ItsBoxIsMergedOnlyWhenItAnswersOk) {
  const RelatedCase& c = GetParam();
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  ModelRef related;
  switch (c.related) {
    case Related::ViewWithBox:
    case Related::ViewWithTextAndBox:
      related = AnnotationView({2, 3}, {4, 6}, nullptr, "related");
      break;
    case Related::ViewWithoutBox:
      related = AnnotationView({-0.5, -0.5}, {0.5, 0.5}, nullptr, "related");
      break;
    case Related::WithoutContext:
      related = Make("QORDrwView", "related");
      break;
    case Related::None:
    case Related::NoKEVView:
      break;
  }
  // The related object never hides its view text: it is asked with flags 1.
  if (c.related == Related::ViewWithTextAndBox) GiveViewText(related.get(), {5, 5}, {7, 8});
  if (related) view->Data<QORKEVViewModel>().related = related.get();
  if (c.related == Related::NoKEVView) view->Withhold(IID_QORIKEVView);
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), c.flags, box, path), S_OK);
  EXPECT_EQ(box, c.expected);
  EXPECT_EQ(ReportKinds(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelatedObject,
    ::testing::Values(
        RelatedCase{"None", Related::None, 0x1, QOR2DBoundingBox(0, 1, 0, 1), {}},
        RelatedCase{"AnsweringOk", Related::ViewWithBox, 0x1, QOR2DBoundingBox(0, 4, 0, 6), {}},
        RelatedCase{"AnsweringOkWithItsViewText",
                    Related::ViewWithTextAndBox,
                    0x11,
                    QOR2DBoundingBox(0, 7, 0, 8),
                    {}},
        // A related view without extent answers S_FALSE with its box at its origin: dropped.
        RelatedCase{
            "AnsweringSFalse", Related::ViewWithoutBox, 0x1, QOR2DBoundingBox(0, 1, 0, 1), {}},
        RelatedCase{"WithoutContextSpecific",
                    Related::WithoutContext,
                    0x1,
                    QOR2DBoundingBox(0, 1, 0, 1),
                    {"ON POINTER |NULL handler"}},
        RelatedCase{"ViewWithoutKEVView",
                    Related::NoKEVView,
                    0x1,
                    QOR2DBoundingBox(0, 1, 0, 1),
                    {"ON POINTER |NULL handler"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a view answered when it was asked for its box as another view's related object.
struct Answer {
  std::string view;
  HRESULT result;
  QOR2DBoundingBox box;
};

bool operator==(const Answer& a, const Answer& b) {
  return a.view == b.view && a.result == b.result && a.box == b.box;
}

std::ostream& operator<<(std::ostream& out, const Answer& a) {
  return out << a.view << " 0x" << std::hex << static_cast<unsigned int>(a.result) << std::dec
             << " " << a.box;
}

// The related object of a view, standing for another view: hands the request
// for its box on to that view's own QORIDbsContextSpecific and keeps what the
// view answered, so that every answer inside a loop can be seen.
class AnswerWitnessContext : public QORIDbsContextSpecific {
 public:
  AnswerWitnessContext(QORModelObject* view, std::vector<Answer>& answers)
      : _view(view), _answers(answers) {}
  QORMetaClass* GetMetaObject() const override { return QORIDbsContextSpecific::MetaObject(); }
  HRESULT SetupCoordConverter(QORDrwCoordConverter&) override { return E_NOTIMPL; }
  QORISheet_var GetSheet() override { return {}; }
  QORIDrawing_var GetDrawing() override { return {}; }
  HRESULT ComputeViewBox(int flags, QORPathElement& path, QOR2DBoundingBox& box) override {
    const HRESULT result = ComputeBox(_view, flags, box, path);
    _answers.push_back({_view->Id(), result, box});
    return result;
  }
  HRESULT GetViewPlane(QORMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation() override { return E_NOTIMPL; }
  QORBaseUnknown_var GetContextObject() override { return {}; }

 private:
  QORModelObject* _view;
  std::vector<Answer>& _answers;
};

class AnswerWitness : public QORBaseUnknown {
 public:
  AnswerWitness(QORModelObject* view, std::vector<Answer>& answers)
      : _view(view), _answers(answers) {}
  using QORBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IID_QORIDbsContextSpecific) return QORBaseUnknown::QueryInterface(iid, out);
    auto* context = new AnswerWitnessContext(_view, _answers);
    if (!context) return E_OUTOFMEMORY;
    context->SetImpl(this);  // answers every other question through the witness
    *out = static_cast<QORIDbsContextSpecific*>(context);
    return S_OK;
  }

 private:
  QORModelObject* _view;
  std::vector<Answer>& _answers;
};

// Views v0 (0, 0)-(1, 1), v1 (2, 3)-(4, 6) and v2 (-3, -2)-(-1, -1), in the
// layout that shows backgrounds; v0, whose box is asked for, has a plane and
// a background whose box is (1, 4, 2, 6). related[i] is the index of view i's
// related view, -1 for none. The related views answer innermost first.
struct LoopCase {
  const char* name;
  std::vector<int> related;
  std::vector<Answer> answers;
  QOR2DBoundingBox box;                // flags 0x1
  QOR2DBoundingBox boxWithBackground;  // flags 0x3
  size_t loopReports;
};

std::ostream& operator<<(std::ostream& out, const LoopCase& c) { return out << c.name; }

class RelatedLoop : public ViewBox, public ::testing::WithParamInterface<LoopCase> {};

// Each run links the views straight to each other, then through witnesses
// that show the answers; each asks for the box with and without the background flag.
TEST_P(RelatedLoop, TheViewAskedAgainFailsAndTheViewThatAskedFallsBack) {
  const LoopCase& c = GetParam();
  QORStandIn::SetFrameContext("QOR2DLMainWks", "");
  const QORMathPoint2D extents[][2] = {{{0, 0}, {1, 1}}, {{2, 3}, {4, 6}}, {{-3, -2}, {-1, -1}}};
  const char* const ids[] = {"v0", "v1", "v2"};
  const QORMathPlane plane;
  std::vector<ModelRef> views;
  for (size_t i = 0; i < c.related.size(); ++i)
    views.push_back(
        AnnotationView(extents[i][0], extents[i][1], i == 0 ? &plane : nullptr, ids[i]));
  GiveBackground(views[0].get(), {1, 2, 0}, {4, 6, 3});
  std::vector<Answer> answers;
  for (const bool witnessed : {false, true}) {
    for (size_t i = 0; i < c.related.size(); ++i) {
      if (c.related[i] < 0) continue;
      QORModelObject* related = views[c.related[i]].get();
      Owned<QORBaseUnknown> witness(witnessed ? new AnswerWitness(related, answers) : nullptr);
      views[i]->Data<QORKEVViewModel>().related = witnessed ? witness.get() : related;
    }
    for (const int flags : {0x1, 0x3}) {
      SCOPED_TRACE(std::string(witnessed ? "through witnesses" : "straight") + ", flags " +
                   std::to_string(flags));
      QORStandIn::ClearLogs();
      answers.clear();
      QOR2DBoundingBox box;
      {
        QORPathElement path(views[0].get());
        EXPECT_EQ(ComputeBox(views[0].get(), flags, box, path), S_OK);
      }
      EXPECT_EQ(box, flags == 0x3 ? c.boxWithBackground : c.box) << box;
      if (witnessed) {
        EXPECT_EQ(answers, c.answers);
      }
      EXPECT_EQ(ReportKinds(), std::vector<std::string>(c.loopReports, "BOOL IS FALSE|"));
      for (const Report& r : Reports()) EXPECT_EQ(r.file, kViewSource);
    }
  }
  // A loop's own references would keep its views alive.
  for (ModelRef& view : views) view->Data<QORKEVViewModel>().related = QORBaseUnknown_var();
}

const QOR2DBoundingBox kV0(0, 1, 0, 1), kV0Background(1, 4, 2, 6), kV2(-3, -1, -2, -1);
const QOR2DBoundingBox kV0V1(0, 4, 0, 6), kV1V2(-3, 4, -2, 6), kAll(-3, 4, -2, 6);
const QOR2DBoundingBox kNone;

INSTANTIATE_TEST_SUITE_P(
    Cases, RelatedLoop,
    ::testing::Values(
        // v0 is its own related view: asked again it fails, and v0 falls back
        // to its background where the flags allow it.
        LoopCase{"ItsOwnRelatedObject", {0}, {{"v0", E_FAIL, kNone}}, kV0, kV0Background, 1},
        LoopCase{"TwoViews",
                 {1, 0},
                 {{"v0", E_FAIL, kNone}, {"v1", S_OK, QOR2DBoundingBox(2, 4, 3, 6)}},
                 kV0V1,
                 kV0V1,
                 1},
        LoopCase{"ThreeViews",
                 {1, 2, 0},
                 {{"v0", E_FAIL, kNone}, {"v2", S_OK, kV2}, {"v1", S_OK, kV1V2}},
                 kAll,
                 kAll,
                 1},
        // v0 -> v1 -> v2 -> v1: v0's related view is in a loop through a third.
        LoopCase{"LoopBehindTheViewAsked",
                 {1, 2, 1},
                 {{"v1", E_FAIL, kNone}, {"v2", S_OK, kV2}, {"v1", S_OK, kV1V2}},
                 kAll,
                 kAll,
                 1},
        LoopCase{"ChainWithoutLoop",
                 {1, 2, -1},
                 {{"v2", S_OK, kV2}, {"v1", S_OK, kV1V2}},
                 kAll,
                 kAll,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A chain of related views is followed 256 views deep: the view asked
// beyond answers as one asked again through a loop, so that a chain as long
// as a model makes it ends before the calls' frames fill the stack.
struct ChainCase {
  const char* name;
  int views;
  int takenIn;  // how many views' extents the box of the first takes in
  size_t reports;
};

std::ostream& operator<<(std::ostream& out, const ChainCase& c) { return out << c.name; }

class RelatedChain : public ViewBox, public ::testing::WithParamInterface<ChainCase> {};

// View i spans (i, i) to (i + 1, i + 1) and names view i + 1 as its related object.
TEST_P(RelatedChain, IsFollowedAsDeepAsTheGuardAllows) {
  const ChainCase& c = GetParam();
  const QORMathPlane plane;
  std::vector<ModelRef> views;
  for (int i = 0; i < c.views; ++i) {
    const QORMathPoint2D low(i, i), high(i + 1, i + 1);
    views.push_back(AnnotationView(low, high, i == 0 ? &plane : nullptr));
  }
  for (int i = 0; i + 1 < c.views; ++i)
    views[i]->Data<QORKEVViewModel>().related = views[i + 1].get();
  QOR2DBoundingBox box;
  {
    QORPathElement path(views[0].get());
    EXPECT_EQ(ComputeBox(views[0].get(), 0x1, box, path), S_OK);
  }
  const float end = static_cast<float>(c.takenIn);
  EXPECT_EQ(box, QOR2DBoundingBox(0, end, 0, end)) << box;
  EXPECT_EQ(ReportKinds(), std::vector<std::string>(c.reports, "BOOL IS FALSE|"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RelatedChain,
                         ::testing::Values(ChainCase{"AsDeepAsFollowed", 256, 256, 0},
                                           ChainCase{"OneDeeper", 257, 256, 1},
                                           ChainCase{"AsLongAsAModelMakesIt", 100000, 256, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- 3D background fallback -----------------------------------------------------

// An annotation view on the XY plane, shown at scale 1 with its origin at the
// sheet's, over a background from (1, 2, 0) to (4, 6, 3): the background box
// on the sheet is (1, 4, 2, 6). Its own extent is (0, 1, 0, 1).
struct BackgroundScene {
  BackgroundScene() : view(AnnotationView({0, 0}, {1, 1}, &plane)), path(view.get()) {
    GiveBackground(view.get(), {1, 2, 0}, {4, 6, 3});
  }
  QORMathPlane plane;
  ModelRef view;
  QORPathElement path;
  QOR2DBoundingBox box;
  QORTPSViewModel& Data() { return view->Data<QORTPSViewModel>(); }
  void AddContent(int count) {
    for (int i = 0; i < count; ++i) Data().content.emplace_back(Make("QORTPSText").get());
  }
  HRESULT Compute(int flags = 0x3) { return ComputeBox(view.get(), flags, box, path); }
};

const QOR2DBoundingBox kBackgroundBox(1, 4, 2, 6);
const QOR2DBoundingBox kOwnBox(0, 1, 0, 1);

struct LayoutCase {
  const char* name;
  const char* workshop;
  const char* workbench;
  bool fallback;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

class BackgroundLayout : public ViewBox, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BackgroundLayout, OnlyTheNamedLayoutsShowTheBackground) {
  const LayoutCase& c = GetParam();
  QORStandIn::SetFrameContext(c.workshop, c.workbench);
  BackgroundScene scene;
  EXPECT_EQ(scene.Compute(), S_OK);
  EXPECT_EQ(scene.box, c.fallback ? kBackgroundBox : kOwnBox) << scene.box;
  EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundLayout,
    ::testing::Values(LayoutCase{"MainLayoutWorkshop", "QOR2DLMainWks", "QORDrawingWkb", true},
                      LayoutCase{"MasterFilterWorkshop", "QORLive3DMasterFilterWks", "", true},
                      LayoutCase{"MasterWorkbench", "QORPartWks", "QORLive3DMasterWkb", true},
                      LayoutCase{"OtherLayout", "QOR2DLMainWksX", "QORLive3DMasterWkb2", false},
                      LayoutCase{"NamesAreCaseSensitive", "qor2dlmainwks", "qorlive3dmasterwkb",
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr HRESULT kNoTextAccess = 0x7FFF;  // the view has no QORIDbsViewTextAccess

struct ContentCase {
  const char* name;
  int count;
  HRESULT hasViewText;
  HRESULT listResult;
  bool hasList;
  HRESULT countResult;
  bool fallback;
  std::vector<std::string> reports;
};

std::ostream& operator<<(std::ostream& out, const ContentCase& c) { return out << c.name; }

class BackgroundContent : public ViewBox, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(BackgroundContent, ABackgroundShowsForAViewHoldingNothingButItsViewText) {
  const ContentCase& c = GetParam();
  QORStandIn::SetFrameContext("QOR2DLMainWks", "");
  BackgroundScene scene;
  scene.AddContent(c.count);
  scene.Data().contentListResult = c.listResult;
  scene.Data().hasContentList = c.hasList;
  scene.Data().contentCountResult = c.countResult;
  if (c.hasViewText == kNoTextAccess)
    scene.view->Withhold(IID_QORIDbsViewTextAccess);
  else
    scene.view->Data<QORViewTextModel>().hasViewText = c.hasViewText;
  EXPECT_EQ(scene.Compute(), S_OK);
  EXPECT_EQ(scene.box, c.fallback ? kBackgroundBox : kOwnBox) << scene.box;
  EXPECT_EQ(ReportKinds(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundContent,
    ::testing::Values(
        ContentCase{"Empty", 0, S_FALSE, S_OK, true, S_OK, true, {}},
        ContentCase{"OnlyItsViewText", 1, S_OK, S_OK, true, S_OK, true, {}},
        ContentCase{"OneOtherSuccessCode", 1, 2, S_OK, true, S_OK, true, {}},
        ContentCase{"OneAnnotation", 1, S_FALSE, S_OK, true, S_OK, false, {}},
        ContentCase{"OneWithoutTextAccess", 1, kNoTextAccess, S_OK, true, S_OK, false, {}},
        ContentCase{"Three", 3, S_OK, S_OK, true, S_OK, false, {}},
        ContentCase{"TextAccessFails", 1, E_FAIL, S_OK, true, S_OK, false, {"BOOL IS FALSE|"}},
        ContentCase{"ContentListFails", 0, S_OK, E_FAIL, true, S_OK, false, {"BOOL IS FALSE|"}},
        ContentCase{"NoContentList", 0, S_OK, S_OK, false, S_OK, false, {"ON POINTER |"}},
        ContentCase{"CountFails", 0, S_OK, S_OK, true, E_FAIL, false, {"BOOL IS FALSE|"}}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Missing { FrameContext, PlaneAnswer, Plane, Background };

struct FatalCase {
  const char* name;
  Missing missing;
  std::string report;
};

std::ostream& operator<<(std::ostream& out, const FatalCase& c) { return out << c.name; }

class BackgroundFailure : public ViewBox, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(BackgroundFailure, EndsTheOperationWithTheBoxAsFarAsItWasComputed) {
  const FatalCase& c = GetParam();
  if (c.missing != Missing::FrameContext) QORStandIn::SetFrameContext("QOR2DLMainWks", "");
  // A unit-square extent leaves the box empty: only the last step could fill it.
  ModelRef view = AnnotationView({-0.5, -0.5}, {0.5, 0.5});
  QORTPSViewModel& data = view->Data<QORTPSViewModel>();
  data.hasPlane = c.missing != Missing::Plane;
  if (c.missing == Missing::PlaneAnswer) data.planeResult = E_FAIL;
  if (c.missing != Missing::Background) GiveBackground(view.get(), {0, 0, 0}, {1, 1, 1});
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), 0x3, box, path), E_UNEXPECTED);
  EXPECT_TRUE(box.IsEmpty()) << box;
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{c.report});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundFailure,
    ::testing::Values(FatalCase{"NoFrameContext", Missing::FrameContext, "ON POINTER |"},
                      FatalCase{"PlaneFails", Missing::PlaneAnswer, "BOOL IS FALSE|"},
                      FatalCase{"NoPlane", Missing::Plane, "ON POINTER |"},
                      FatalCase{"NoBackground", Missing::Background, "BOOL IS FALSE|"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewBox, BackgroundIsNotTriedWithoutItsBitOrWhenTheRelatedBoxWasMerged) {
  // Without a frame context trying the background would fail the operation.
  BackgroundScene plain;
  EXPECT_EQ(plain.Compute(0x1), S_OK);
  EXPECT_EQ(plain.box, kOwnBox);

  BackgroundScene merged;
  ModelRef related = AnnotationView({2, 3}, {4, 6}, nullptr, "related");
  merged.view->Data<QORKEVViewModel>().related = related.get();
  EXPECT_EQ(merged.Compute(0x3), S_OK);
  EXPECT_EQ(merged.box, QOR2DBoundingBox(0, 4, 0, 6));

  QORStandIn::SetFrameContext("QOR2DLMainWks", "");
  BackgroundScene dropped;
  ModelRef empty = AnnotationView({-0.5, -0.5}, {0.5, 0.5}, nullptr, "empty");
  dropped.view->Data<QORKEVViewModel>().related = empty.get();
  EXPECT_EQ(dropped.Compute(0x3), S_OK);
  EXPECT_EQ(dropped.box, kBackgroundBox);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ViewBox, BackgroundOfARotatedPlaneInATurnedScaledDraftingView) {
  // The view lies in the YZ plane: first direction +Y, second +Z, normal +X.
  // Its background runs from (1, 2, 3) to (4, 8, 5); in the plane's frame it
  // starts at (1, 2, 3) with edges e0 = (0, 6, 0), e1 = (0, 0, 2), e2 = (3, 0, 0),
  // so the far corner is (4, 8, 5).
  //
  // The drafting view looks at that plane and sits at (100, 50) on the sheet,
  // at scale 2, turned a quarter turn counter-clockwise:
  //   sheet = (100, 50) + 2 * (-b, a) for plane parameters (a, b).
  // Origin (1, 2, 3) has (a, b) = (2, 3):  sheet (100 - 6, 50 + 4)  = (94, 54).
  // Far    (4, 8, 5) has (a, b) = (8, 5):  sheet (100 - 10, 50 + 16) = (90, 66).
  // Taken as they come the corners give x from 94 to 90; the box is (90, 94, 54, 66).
  QORStandIn::SetFrameContext("QORLive3DMasterFilterWks", "");
  const QORMathPlane yz(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  ModelRef view = AnnotationView({0, 0}, {1, 1}, &yz);
  GiveBackground(view.get(), {1, 2, 3}, {4, 8, 5});
  QORDrwViewModel& placement = Placement(view.get());
  placement.x = 100;
  placement.y = 50;
  placement.scale = 2;
  placement.angle = kPi / 2;
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), 0x3, box, path), S_OK);
  ExpectBoxNear(box, 90, 94, 54, 66);
  EXPECT_TRUE(Reports().empty());
}

// The drafting view turned by an angle over a background from (1, 2, 0) to
// (4, 6, 3) on the XY plane, so from (a, b) = (1, 2) to (4, 6) in the plane's
// frame (b from -6 to -2 when the plane's second direction runs along -Y,
// which shows the model mirrored). The view sits at (100, 50) at scale 2:
//   sheet = (100, 50) + 2 * (a cos t - b sin t, a sin t + b cos t).
// Its box holds all four corners (a, b); the other four of the 3D box add
// nothing, lying on them along the plane's normal.
struct TurnCase {
  const char* name;
  double degrees;
  bool mirrored;
  QOR2DBoundingBox expected;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c) { return out << c.name; }

const double kRoot2 = std::sqrt(2.0), kRoot3 = std::sqrt(3.0);

class BackgroundTurn : public ViewBox, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(BackgroundTurn, TheBoxHoldsEveryCornerOfTheBackground) {
  const TurnCase& c = GetParam();
  QORStandIn::SetFrameContext("QOR2DLMainWks", "");
  const QORMathPlane plane(QORMathPoint(), QORMathVector(1, 0, 0),
                           QORMathVector(0, c.mirrored ? -1 : 1, 0));
  ModelRef view = AnnotationView({0, 0}, {1, 1}, &plane);
  GiveBackground(view.get(), {1, 2, 0}, {4, 6, 3});
  QORDrwViewModel& placement = Placement(view.get());
  placement.x = 100;
  placement.y = 50;
  placement.scale = 2;
  placement.angle = c.degrees * kPi / 180;
  QORPathElement path(view.get());
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(view.get(), 0x3, box, path), S_OK);
  ExpectBoxNear(box, c.expected.GetXMin(), c.expected.GetXMax(), c.expected.GetYMin(),
                c.expected.GetYMax());
  EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundTurn,
    ::testing::Values(
        // Quarter turns and mirrors: the two diagonal corners already span the box.
        TurnCase{"NoTurn", 0, false, QOR2DBoundingBox(102, 108, 54, 62)},
        TurnCase{"QuarterTurn", 90, false,
                 QOR2DBoundingBox(88, 96, 52, 58)},                          // (100 - 2b, 50 + 2a)
        TurnCase{"HalfTurn", 180, false, QOR2DBoundingBox(92, 98, 38, 46)},  // (100 - 2a, 50 - 2b)
        TurnCase{"ThreeQuarterTurn", 270, false,
                 QOR2DBoundingBox(104, 112, 42, 48)},  // (100 + 2b, 50 - 2a)
        TurnCase{"MirroredQuarterTurn", 90, true, QOR2DBoundingBox(104, 112, 52, 58)},
        // At 30 degrees: x = 100 + a sqrt3 - b, least at (1, 6), greatest at (4, 2);
        // y = 50 + a + b sqrt3, least at (1, 2), greatest at (4, 6).
        TurnCase{"ThirtyDegrees", 30, false,
                 QOR2DBoundingBox(float(94 + kRoot3), float(98 + 4 * kRoot3),
                                  float(51 + 2 * kRoot3), float(54 + 6 * kRoot3))},
        // At 45 degrees: x = 100 + (a - b) sqrt2, y = 50 + (a + b) sqrt2; the
        // two diagonal corners alone would give x from 100 - 2 sqrt2 to 100 - sqrt2.
        TurnCase{"FortyFiveDegrees", 45, false,
                 QOR2DBoundingBox(float(100 - 5 * kRoot2), float(100 + 2 * kRoot2),
                                  float(50 + 3 * kRoot2), float(50 + 10 * kRoot2))}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- extraction view ----------------------------------------------------------

TEST_F(ViewBox, ExtractionViewBoxOfViewsOnTwoRotatedPlanesAndItsPoints) {
  // Reference plane (first view with a plane): origin (1, 1, 0), first
  // direction (0, 1, 0), second (-1, 0, 0). A point p has parameters
  // a = p.y - 1, b = 1 - p.x.
  //   View 1 in it, extent (0, 0)-(2, 1): (1, 1, 0) -> (0, 0); (0, 3, 0) -> (2, 1).
  //   View 2 on the plane through (0, 0, 5) with directions (0.6, 0.8, 0) and
  //   (0, 0, 1), extent (1, 0)-(5, 2): low at (0.6, 0.8, 5) -> (-0.2, 0.4),
  //   high at (3, 4, 7) -> (3, -2).
  //   View 3 on the plane through (1, 1, 0) with directions (0.6, 0.8, 0) and
  //   (-0.8, 0.6, 0), turned in the reference plane, extent (0, 0)-(5, 5): low
  //   (1, 1, 0) -> (0, 0), high (0, 8, 0) -> (7, 1). Its two other corners,
  //   (4, 5, 0) -> (4, -3) and (-3, 4, 0) -> (3, 4), do not count.
  //   Points, last first: (1, 6, -2) -> (5, 0); a null point; (-1, 0.5, 9) -> (-0.5, 2).
  // The box: x from -0.5 to 7, y from -2 to 2.
  const QORMathPlane reference(QORMathPoint(1, 1, 0), QORMathVector(0, 1, 0),
                               QORMathVector(-1, 0, 0));
  const QORMathPlane tilted(QORMathPoint(0, 0, 5), QORMathVector(0.6, 0.8, 0),
                            QORMathVector(0, 0, 1));
  const QORMathPlane turned(QORMathPoint(1, 1, 0), QORMathVector(0.6, 0.8, 0),
                            QORMathVector(-0.8, 0.6, 0));
  ModelRef withoutPlane = AnnotationView({-100, -100}, {100, 100}, nullptr, "without plane");
  ModelRef first = AnnotationView({0, 0}, {2, 1}, &reference, "first");
  ModelRef second = AnnotationView({1, 0}, {5, 2}, &tilted, "second");
  ModelRef third = AnnotationView({0, 0}, {5, 5}, &turned, "third");
  ModelRef noView = Make("QORTPSText", "no view");
  ModelRef extraction = ExtractionView(
      {nullptr, withoutPlane.get(), first.get(), noView.get(), second.get(), third.get()},
      {QORMathPoint(-1, 0.5, 9), std::nullopt, QORMathPoint(1, 6, -2)});
  QORPathElement path;
  QOR2DBoundingBox box = kCallerBox;
  EXPECT_EQ(ComputeBox(extraction.get(), 0x1, box, path), S_OK);
  ExpectBoxNear(box, -0.5f, 7, -2, 2);
  // The null list entry, the view without plane, the item that is no view, the null point.
  EXPECT_EQ(ReportKinds(), (std::vector<std::string>{"ON POINTER |", "ON POINTER |", "ON POINTER |",
                                                     "ON POINTER |"}));
  for (const Report& r : Reports()) EXPECT_EQ(r.file, kExtractionSource);
}

// Every bit of the flags but the three that mean something.
constexpr int kMeaninglessFlags = ~(0x1 | 0x2 | 0x10);

TEST_F(ViewBox, ExtractionViewTakesUnitSquaresAndHidesEachViewsText) {
  const QORMathPlane xy;
  ModelRef view = AnnotationView({-0.5, -0.5}, {0.5, 0.5}, &xy);
  QORViewTextModel& text = GiveViewText(view.get(), {3, 3}, {4, 4});
  ModelRef extraction =
      ExtractionView({view.get()}, {QORMathPoint(0, 0, 0), QORMathPoint(0.25, 1, 7)});
  QORPathElement path;
  QOR2DBoundingBox box;
  EXPECT_EQ(ComputeBox(extraction.get(), 0x11, box, path), S_OK);
  EXPECT_EQ(box, QOR2DBoundingBox(-0.5f, 0.5f, -0.5f, 1));
  EXPECT_TRUE(text.shown);
  EXPECT_EQ(ComputeBox(extraction.get(), 0x1 | kMeaninglessFlags, box, path), S_OK);
  EXPECT_EQ(box, QOR2DBoundingBox(-0.5f, 4, -0.5f, 4));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ViewBox, ExtractionViewWhoseViewsHaveNoPlaneGoesToTheViewOrigin) {
  ModelRef first = AnnotationView({0, 0}, {2, 1}, nullptr, "first");
  ModelRef second = AnnotationView({0, 0}, {2, 1}, nullptr, "second");
  Placement(first.get()).x = 3;
  Placement(first.get()).y = 4;
  ModelRef extraction =
      ExtractionView({first.get(), second.get()}, {QORMathPoint(9, 9, 9), QORMathPoint()});
  QORPathElement path;
  QOR2DBoundingBox box = kCallerBox;
  EXPECT_EQ(ComputeBox(extraction.get(), 0x1, box, path), S_FALSE);
  EXPECT_EQ(box, QOR2DBoundingBox(3, 3, 4, 4));
  EXPECT_EQ(ReportKinds(), (std::vector<std::string>{"ON POINTER |", "ON POINTER |"}));
}

enum class Lacking { Interface, ViewList, Points, OnePoint, ViewListAndOnePoint, Views, Count };

struct PreconditionCase {
  const char* name;
  Lacking lacking;
  std::string report;
};

std::ostream& operator<<(std::ostream& out, const PreconditionCase& c) { return out << c.name; }

class ExtractionPrecondition : public ViewBox,
                               public ::testing::WithParamInterface<PreconditionCase> {};

TEST_P(ExtractionPrecondition, IsReportedAndLeavesTheBoxAndFreesThePoints) {
  const PreconditionCase& c = GetParam();
  const QORMathPlane xy;
  ModelRef view = AnnotationView({0, 0}, {1, 1}, &xy);
  std::vector<std::optional<QORMathPoint>> points{QORMathPoint(1, 2, 3), QORMathPoint(4, 5, 6)};
  if (c.lacking == Lacking::Points) points.clear();
  if (c.lacking == Lacking::OnePoint || c.lacking == Lacking::ViewListAndOnePoint) points.resize(1);
  ModelRef extraction =
      ExtractionView(c.lacking == Lacking::Views ? std::vector<QORBaseUnknown*>{}
                                                 : std::vector<QORBaseUnknown*>{view.get()},
                     points);
  QORTPSExtractionViewModel& data = extraction->Data<QORTPSExtractionViewModel>();
  data.hasViewList = c.lacking != Lacking::ViewList && c.lacking != Lacking::ViewListAndOnePoint;
  if (c.lacking == Lacking::Count) data.viewCountResult = E_FAIL;
  if (c.lacking == Lacking::Interface) extraction->Withhold(IID_QORITPSExtractionView);
  QORPathElement path;
  QOR2DBoundingBox box = kCallerBox;
  EXPECT_EQ(ComputeBox(extraction.get(), 0x1, box, path), E_UNEXPECTED);
  EXPECT_EQ(box, kCallerBox);
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{c.report});
  EXPECT_TRUE(QORStandIn::LiveGeometry().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractionPrecondition,
    ::testing::Values(
        PreconditionCase{"NoExtractionViewInterface", Lacking::Interface, "ON POINTER |"},
        PreconditionCase{"NoViewList", Lacking::ViewList, "ON POINTER |"},
        PreconditionCase{"NoExtractionPoint", Lacking::Points, "BOOL IS FALSE|"},
        PreconditionCase{"OneExtractionPoint", Lacking::OnePoint, "BOOL IS FALSE|"},
        // The view list is looked at first.
        PreconditionCase{"NoViewListAndOnePoint", Lacking::ViewListAndOnePoint, "ON POINTER |"},
        PreconditionCase{"NoView", Lacking::Views, "BOOL IS FALSE|"},
        // The count's answer is not read: a failed count stays 0.
        PreconditionCase{"CountFails", Lacking::Count, "BOOL IS FALSE|"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- faults -------------------------------------------------------------------

// What a failed call does to the operation: its answer and its reports.
struct FaultEffect {
  HRESULT result;
  std::vector<std::string> reports;
};

// Runs the sweep and checks each transient fault against `effects`, keyed by
// the failed call and its rank among the calls of that name ("name#rank").
// Calls not listed must end in a known answer with a report for each refusal.
void SweepWithEffects(const std::function<void(SweepRun&)>& scenario,
                      const std::map<std::string, FaultEffect>& effects,
                      const std::vector<std::string>& expectedCalls) {
  std::vector<SweepStep> steps;
  const auto calls = RunFaultSweep(scenario, [&](const SweepStep& step) { steps.push_back(step); });
  EXPECT_EQ(calls, expectedCalls);
  std::set<std::string> seen;
  for (const SweepStep& step : steps) {
    std::vector<std::string> kinds;
    for (const Report& r : step.reports) kinds.push_back(r.kind + "|" + r.detail);
    if (step.result == E_NOINTERFACE) continue;  // the extension itself was not made
    EXPECT_TRUE(step.result == S_OK || step.result == S_FALSE || step.result == E_UNEXPECTED)
        << step.operation << ": " << step.result;
    if (step.result == E_UNEXPECTED) {
      EXPECT_FALSE(kinds.empty()) << step.operation;
    }
    if (step.mode != QORStandIn::FaultMode::Transient) continue;
    const int rank =
        static_cast<int>(std::count(calls.begin(), calls.begin() + step.call, step.operation));
    const std::string key = step.operation + "#" + std::to_string(rank);
    auto effect = effects.find(key);
    if (effect == effects.end()) continue;
    seen.insert(key);
    EXPECT_EQ(step.result, effect->second.result) << key;
    EXPECT_EQ(kinds, effect->second.reports) << key;
  }
  for (const auto& [key, effect] : effects) EXPECT_TRUE(seen.count(key)) << key << " never failed";
}

TEST_F(ViewBox, EveryFailedCallOfAnAnnotationViewsBoxIsReportedAndLeavesNothingBehind) {
  const std::map<std::string, FaultEffect> effects = {
      {"QORDfuToolbox::QI_QORITPSView#1", {E_UNEXPECTED, {"ON POINTER |NULL handler"}}},
      {"QORDbuViewBoxTools::HideViewText#1", {S_OK, {}}},
      {"QORITPSView::GetBoxCorners#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORDbuViewBoxTools::ShowViewText#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QueryInterface(QORIKEVView)#1", {S_OK, {"ON POINTER |NULL handler"}}},
      // The related view's own last step fails: it answers E_UNEXPECTED, its box is dropped.
      {"QORDbuViewBoxTools::ResetToViewOriginIfEmpty#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORFrmContext::GetContext#1", {E_UNEXPECTED, {"ON POINTER |"}}},
      {"QORITPSView::GetContentList#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORITPSObjectList::GetCount#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORIDbsViewTextAccess::HasViewText#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORITPSView::GetPlane#1", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
      {"QORDbuViewBoxTools::Compute3DBackgroundViewBox#1", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
      {"QORDbuViewBoxTools::ResetToViewOriginIfEmpty#2", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
  };
  SweepWithEffects(
      [](SweepRun& run) {
        QORStandIn::SetFrameContext("QOR2DLMainWks", "QORDrawingWkb");
        const QORMathPlane xy;
        ModelRef view = AnnotationView({0, 0}, {1, 1}, &xy);
        GiveViewText(view.get(), {2, 2}, {3, 3});
        GiveBackground(view.get(), {1, 2, 0}, {4, 6, 3});
        view->Data<QORTPSViewModel>().content.emplace_back(Make("QORTPSText").get());
        // A related view without extent of its own: it answers S_FALSE.
        ModelRef related = AnnotationView({-0.5, -0.5}, {0.5, 0.5}, nullptr, "related");
        view->Data<QORKEVViewModel>().related = related.get();
        QORIDbsContextSpecific_var context(view.get());
        QORPathElement path(view.get());
        QOR2DBoundingBox box;
        const HRESULT hr = run.Measure([&] { return context->ComputeViewBox(0x13, path, box); });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
          EXPECT_EQ(box, kBackgroundBox);
          EXPECT_TRUE(view->Data<QORViewTextModel>().shown);
        }
      },
      effects,
      {// The view's own extent, its text hidden.
       "QORDfuToolbox::QI_QORITPSView", "QueryInterface(QORITPSView)",
       "QORDbuViewBoxTools::HideViewText", "QORITPSView::GetBoxCorners",
       "QORDbuViewBoxTools::ShowViewText", "QORGetEnv",
       // The related view, asked for its own box.
       "QueryInterface(QORIKEVView)", "QORIKEVView::GetRelatedObject",
       "QueryInterface(QORIDbsContextSpecific)", "ToCreateBOA", "QORBaseUnknown::operator new",
       "QORDfuToolbox::QI_QORITPSView", "QueryInterface(QORITPSView)", "QORITPSView::GetBoxCorners",
       "QORGetEnv", "QueryInterface(QORIKEVView)", "QORIKEVView::GetRelatedObject",
       "QORDbuViewBoxTools::ResetToViewOriginIfEmpty", "QueryInterface(QORIView)",
       // The background, in the main layout workshop.
       "QORFrmContext::GetContext", "QORFrmContext::GetWorkshopName",
       "QORFrmContext::GetWorkbenchName", "QORITPSView::GetContentList",
       "QORITPSObjectList::GetCount", "QueryInterface(QORIDbsViewTextAccess)",
       "QORIDbsViewTextAccess::HasViewText", "QORITPSView::GetPlane",
       "QORDbuViewBoxTools::Compute3DBackgroundViewBox", "QORDfuToolbox::GetDraftingView",
       "QueryInterface(QORIView)", "QORDrwCoordConverter::ModifyBaseView",
       // The eight corners of the background's 3D box.
       "QORDrwCoordConverter::SpaceToView", "QORDrwCoordConverter::SpaceToView",
       "QORDrwCoordConverter::SpaceToView", "QORDrwCoordConverter::SpaceToView",
       "QORDrwCoordConverter::SpaceToView", "QORDrwCoordConverter::SpaceToView",
       "QORDrwCoordConverter::SpaceToView", "QORDrwCoordConverter::SpaceToView",
       "QORDbuViewBoxTools::ResetToViewOriginIfEmpty"});
}

TEST_F(ViewBox, EveryFailedCallOfAnExtractionViewsBoxIsReportedAndLeavesNothingBehind) {
  const std::map<std::string, FaultEffect> effects = {
      {"QueryInterface(QORITPSExtractionView)#1", {E_UNEXPECTED, {"ON POINTER |"}}},
      // Without its points the extraction view has fewer than two.
      {"QORITPSExtractionView::GetExtractionPoints#1", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
      {"QORITPSExtractionView::GetViewList#1", {E_UNEXPECTED, {"ON POINTER |"}}},
      {"QORITPSObjectList::GetCount#1", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
      {"QORITPSObjectList::GetItem#1", {S_OK, {"ON POINTER |"}}},
      {"QORITPSView::GetBoxCorners#2", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORDbuViewBoxTools::ShowViewText#1", {S_OK, {"BOOL IS FALSE|"}}},
      {"QORITPSView::GetPlane#1", {S_OK, {"ON POINTER |"}}},
      // The reference plane cannot be copied: the first view is left out, the second makes it.
      {"QORMathPlane#1", {S_OK, {"ON POINTER |"}}},
      {"QORDbuViewBoxTools::ComputeBoundingBoxFromPoints#1", {S_FALSE, {}}},
      {"QORDbuViewBoxTools::ResetToViewOriginIfEmpty#1", {E_UNEXPECTED, {"BOOL IS FALSE|"}}},
  };
  SweepWithEffects(
      [](SweepRun& run) {
        const QORMathPlane xy;
        const QORMathPlane raised(QORMathPoint(0, 0, 4), QORMathVector(1, 0, 0),
                                  QORMathVector(0, 1, 0));
        ModelRef first = AnnotationView({0, 0}, {1, 1}, &xy, "first");
        ModelRef second = AnnotationView({2, 2}, {3, 3}, &raised, "second");
        GiveViewText(first.get(), {5, 5}, {6, 6});
        ModelRef extraction =
            ExtractionView({first.get(), second.get()},
                           {QORMathPoint(-1, -1, 0), QORMathPoint(4, 4, 9), QORMathPoint()});
        QORIDbsContextSpecific_var context(extraction.get());
        QORPathElement path;
        QOR2DBoundingBox box;
        const HRESULT hr = run.Measure([&] { return context->ComputeViewBox(0x11, path, box); });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
          EXPECT_EQ(box, QOR2DBoundingBox(-1, 4, -1, 4));
          EXPECT_TRUE(first->Data<QORViewTextModel>().shown);
        }
      },
      effects,
      {"QueryInterface(QORITPSExtractionView)", "QORITPSExtractionView::GetExtractionPoints",
       "QORITPSExtractionView::GetViewList", "QORITPSObjectList::GetCount",
       // The first view, with its text hidden while its extent is read.
       "QORITPSObjectList::GetItem", "QueryInterface(QORITPSView)",
       "QORDbuViewBoxTools::HideViewText", "QORITPSView::GetBoxCorners",
       "QORDbuViewBoxTools::ShowViewText", "QORITPSView::GetPlane", "QORMathPlane",
       // The second view, which shows no text.
       "QORITPSObjectList::GetItem", "QueryInterface(QORITPSView)",
       "QORDbuViewBoxTools::HideViewText", "QORITPSView::GetBoxCorners", "QORITPSView::GetPlane",
       "QORDbuViewBoxTools::ComputeBoundingBoxFromPoints",
       "QORDbuViewBoxTools::ResetToViewOriginIfEmpty"});
}

}  // namespace
