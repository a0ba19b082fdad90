// The context-specific answers of annotation views, extraction views and
// texts: the converter's base view, the plane, and the answers every
// annotation object gives alike; a text asks the view that holds it.
#include "DraftingScene.h"
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORDrwCoordConverter.h"
#include "QORElementViewModel.h"
#include "QORIDbsViewText.h"
#include "QORIDrwEltInView.h"
#include "QORITPSView.h"
#include "QORPathElement.h"
#include "QORStandInChecks.h"
#include "ScopedEnv.h"

namespace {

using namespace kevtest;

// Asks annotation views, extraction views and texts for their context-specific answers through the
// object modeler, and checks three things together: the returned code, the caller's plane or
// converter afterwards, and the error reports with the source file they name. Fixtures start with
// empty logs and with QOR_KEV_EltInView undefined, since both decide what a test sees. The first
// tests cover each object by itself, a table then varies the view that holds a text, and a sweep
// at the end makes the platform calls fail. The source names here tell which class made a report,
// which matters when a text passes a question on to a view.
const std::string kViewSource = SourceFileOf("QORETPSViewDbsContextSpecific");
const std::string kExtractionSource = SourceFileOf("QORETPSExtractionViewDbsContextSpecific");
const std::string kTextSource = SourceFileOf("QORETPSTextDbsContextSpecific");

// The two directions are perpendicular unit vectors, so distances in the plane equal distances in
// space and the expected coordinates stay simple numbers.
const QORMathPlane kTilted(QORMathPoint(1, 2, 3), QORMathVector(0, 0.6, 0.8),
                           QORMathVector(1, 0, 0));
// Differs from kTilted in origin and in both directions, so a plane that was overwritten cannot
// pass for one left alone.
const QORMathPlane kCallerPlane(QORMathPoint(9, 9, 9), QORMathVector(0, 0, 1),
                                QORMathVector(0, 1, 0));

class ContextSpecific : public KEVTest {
 protected:
  void SetUp() override {
    // The base set-up comes first and the logs are cleared after it, so that the reports a test
    // counts are its own.
    KEVTest::SetUp();
    QORStandIn::ClearLogs();
  }
  // Keeps the variable undefined while the fixture lives, whatever the environment of the test run
  // holds. Tests that need a value set one in an inner scope.
  ScopedEnv _eltInView{"QOR_KEV_EltInView", nullptr};
};

// ---- the answers all three give alike ---------------------------------------

class SharedAnswers : public ContextSpecific, public ::testing::WithParamInterface<const char*> {};

TEST_P(SharedAnswers, AreEmptyHandlesAndNotImplementedAndTouchNothing) {
  // Only the late type is given; the extension is reached by asking the object for the interface,
  // so the registration is exercised as well.
  ModelRef object = Make(GetParam());
  QORIDbsContextSpecific_var context(object.get());
  ASSERT_TRUE(context);
  EXPECT_FALSE(context->GetSheet());
  EXPECT_FALSE(context->GetDrawing());
  EXPECT_FALSE(context->GetContextObject());
  EXPECT_EQ(context->ReservedOperation(), E_NOTIMPL);
  EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(LateTypes, SharedAnswers,
                         ::testing::Values("QORTPSView", "QORTPSExtractionView", "QORTPSText"));

TEST_F(ContextSpecific, TextHasNoViewBoxOfItsOwn) {
  ModelRef text = Make("QORTPSText");
  // Four different values, so that a change to any side of the box shows in the comparison below.
  QOR2DBoundingBox box(1, 2, 3, 4);
  QORPathElement path(text.get());
  EXPECT_EQ(ComputeBox(text.get(), 0x13, box, path), E_NOTIMPL);
  EXPECT_EQ(box, QOR2DBoundingBox(1, 2, 3, 4));
}

// ---- coordinate converter ---------------------------------------------------

TEST_F(ContextSpecific, AnnotationViewSetsItsOwnDraftingViewAsBaseView) {
  ModelRef view = AnnotationView({0, 0}, {1, 1}, &kTilted);
  // Only x is moved on the sheet. The point at (2, 3) in the plane is therefore expected at 2 + 40
  // = 42 and at an unchanged 3.
  Placement(view.get()).x = 40;
  QORDrwCoordConverter converter;
  EXPECT_EQ(QORIDbsContextSpecific_var(view.get())->SetupCoordConverter(converter), S_OK);
  ASSERT_TRUE(converter.GetBaseView());
  EXPECT_EQ(converter.GetBaseView()->GetImpl(), view.get());
  // The converter now maps onto the view's plane, placed on the sheet.
  const QORMathPoint2D p = converter.SpaceToView(kTilted.EvalPoint(2, 3));
  EXPECT_DOUBLE_EQ(p.GetX(), 42);
  EXPECT_DOUBLE_EQ(p.GetY(), 3);
}

TEST_F(ContextSpecific, AnnotationViewNotInAnyDrawingStillAnswersOkAndClearsTheBaseView) {
  ModelRef other = AnnotationView({0, 0}, {1, 1}, nullptr, "other");
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  // The object stays an annotation view but no longer gives its drafting-view interface, so there
  // is no base view to hand over.
  view->Withhold(IID_QORIView);
  QORDrwCoordConverter converter;
  // Starts from a converter that already has a base view; without it, clearing and leaving alone
  // would look the same. The outcome is S_OK with the base view emptied, unlike the extraction
  // view without views, which refuses and changes nothing.
  converter.ModifyBaseView(QORIView_var(other.get()));
  EXPECT_EQ(QORIDbsContextSpecific_var(view.get())->SetupCoordConverter(converter), S_OK);
  EXPECT_FALSE(converter.GetBaseView());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ContextSpecific, ExtractionViewSetsTheDraftingViewOfItsFirstAnnotationView) {
  ModelRef first = AnnotationView({0, 0}, {1, 1}, nullptr, "first");
  ModelRef second = AnnotationView({0, 0}, {1, 1}, nullptr, "second");
  // The leading null entry must be passed over: the base view expected is that of the first real
  // annotation view, not an empty one.
  ModelRef extraction = ExtractionView({nullptr, first.get(), second.get()}, {});
  QORDrwCoordConverter converter;
  EXPECT_EQ(QORIDbsContextSpecific_var(extraction.get())->SetupCoordConverter(converter), S_OK);
  ASSERT_TRUE(converter.GetBaseView());
  EXPECT_EQ(converter.GetBaseView()->GetImpl(), first.get());
}

TEST_F(ContextSpecific, ExtractionViewWithoutViewsRefusesAndLeavesTheConverter) {
  ModelRef other = AnnotationView({0, 0}, {1, 1}, nullptr, "other");
  ModelRef extraction = ExtractionView({}, {});
  QORDrwCoordConverter converter;
  // Gives the converter a base view beforehand, so that the checks after the refusal can show it
  // was kept.
  converter.ModifyBaseView(QORIView_var(other.get()));
  EXPECT_EQ(QORIDbsContextSpecific_var(extraction.get())->SetupCoordConverter(converter),
            E_UNEXPECTED);
  ASSERT_TRUE(converter.GetBaseView());
  EXPECT_EQ(converter.GetBaseView()->GetImpl(), other.get());
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(ReportKinds()[0], "ON POINTER |");
  EXPECT_EQ(Reports()[0].file, kExtractionSource);
}

// ---- view plane -------------------------------------------------------------

struct PlaneCase {
  // One question about the plane. The name becomes part of the test's name, so it has to be unique
  // and made of letters, digits or underscores.
  const char* name;
  const char* lateType;  // the object asked
  // False withholds QORITPSView from the view. Those cases keep viewHasPlane true, so the missing
  // interface is the only reason left for the refusal.
  bool hasView;          // an annotation view (under the extraction view)
  bool viewHasPlane;
  HRESULT result;
};

// Lets a failing test print the case by its name; without it the parameter would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const PlaneCase& c) { return out << c.name; }

class ViewPlane : public ContextSpecific, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(ViewPlane, CopiesThePlaneOfTheViewOrRefusesWithThePlaneUntouched) {
  const PlaneCase& c = GetParam();
  ModelRef view = AnnotationView({0, 0}, {1, 1}, c.viewHasPlane ? &kTilted : nullptr);
  if (!c.hasView) view->Withhold(IID_QORITPSView);
  const bool extraction = std::string(c.lateType) == "QORTPSExtractionView";
  // For an extraction view the annotation view goes underneath it and stays held by the local
  // reference; otherwise the view itself becomes the object asked, and the local reference must
  // not be used afterwards.
  ModelRef object = extraction ? ExtractionView({view.get()}, {}) : std::move(view);
  QORMathPlane plane = kCallerPlane;
  EXPECT_EQ(QORIDbsContextSpecific_var(object.get())->GetViewPlane(plane), c.result);
  // The output is checked on refusal too: the caller's plane has to come back exactly as it went
  // in.
  EXPECT_TRUE(SamePlane(plane, c.result == S_OK ? kTilted : kCallerPlane));
  if (c.result == S_OK) {
    EXPECT_TRUE(Reports().empty());
  } else {
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(ReportKinds()[0], "ON POINTER |");
    // The report must name the class that was asked, so an extraction view reports a missing plane
    // from its own source.
    EXPECT_EQ(Reports()[0].file, extraction ? kExtractionSource : kViewSource);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewPlane,
    ::testing::Values(PlaneCase{"ViewWithPlane", "QORTPSView", true, true, S_OK},
                      PlaneCase{"ViewWithoutPlane", "QORTPSView", true, false, E_UNEXPECTED},
                      PlaneCase{"NoAnnotationView", "QORTPSView", false, true, E_UNEXPECTED},
                      PlaneCase{"FirstViewWithPlane", "QORTPSExtractionView", true, true, S_OK},
                      PlaneCase{"FirstViewWithoutPlane", "QORTPSExtractionView", true, false,
                                E_UNEXPECTED},
                      PlaneCase{"NoViewUnder", "QORTPSExtractionView", false, true, E_UNEXPECTED}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- texts ------------------------------------------------------------------

// A drafting view whose context-specific answers are a fixed code, standing
// for views of other modules that answer S_FALSE.
class FixedAnswerContext : public QORIDbsContextSpecific {
 public:
  explicit FixedAnswerContext(HRESULT answer) : _answer(answer) {}
  QORMetaClass* GetMetaObject() const override { return QORIDbsContextSpecific::MetaObject(); }
  // Answers with the fixed code and leaves the converter alone, which is why the S_FALSE case
  // expects no base view in spite of a successful result.
  HRESULT SetupCoordConverter(QORDrwCoordConverter&) override { return _answer; }
  QORISheet_var GetSheet() override { return {}; }
  QORIDrawing_var GetDrawing() override { return {}; }
  HRESULT ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox&) override { return _answer; }
  HRESULT GetViewPlane(QORMathPlane& plane) override {
    // Fills the plane whatever the code is, so that a text which accepts S_FALSE can be seen to
    // pass on the plane as well.
    plane = kTilted;
    return _answer;
  }
  HRESULT ReservedOperation() override { return E_NOTIMPL; }
  QORBaseUnknown_var GetContextObject() override { return {}; }

 private:
  HRESULT _answer;
};

// Passes interface requests to its base, except the one for the context-specific interface, which
// gets a new FixedAnswerContext. That lets a text meet a view whose answers no model object has to
// provide.
class FixedAnswerView : public QORIView {
 public:
  explicit FixedAnswerView(HRESULT answer) : _answer(answer) {}
  using QORIView::QueryInterface;
  QORMetaClass* GetMetaObject() const override { return QORIView::MetaObject(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IID_QORIDbsContextSpecific) return QORIView::QueryInterface(iid, out);
    auto* context = new FixedAnswerContext(_answer);
    // Ties the context to this view, so that it counts as part of the same object and not as one
    // of its own.
    context->SetImpl(this);  // answers every other question through the view
    *out = static_cast<QORIDbsContextSpecific*>(context);
    // The reference the new context starts with goes to the caller, so nothing is added or
    // released here.
    return S_OK;
  }
  void GetXYPosition(double& x, double& y) override { x = y = 0; }
  double GetScale() override { return 1; }
  double GetAngle() override { return 0; }
  QORMathPlane GetProjectionPlane() override { return {}; }

 private:
  HRESULT _answer;
};

// What the text finds when it asks for its view: an annotation view with or without a plane, a
// drafting view without context-specific answers, nothing at all, or a view answering S_FALSE.
enum class Holder { ViewWithPlane, ViewWithoutPlane, PlainDraftingView, NoView, SFalseView };

struct TextCase {
  const char* name;
  // False withholds QORIDrwEltInView or QORIDbsViewText from the text, the two services through
  // which it can reach its view.
  bool eltInView, viewText;
  const char* env;  // value of QOR_KEV_EltInView, null when undefined
  Holder holder;
  // The code expected for the plane, and for the converter too unless the holder is a view without
  // a plane.
  HRESULT result;
  std::vector<std::string> reports;  // "kind|detail@file"
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class TextHandsOn : public ContextSpecific, public ::testing::WithParamInterface<TextCase> {
 protected:
  void TearDown() override {
    // The member outlives the test body. It lets go of its view here, before the base's tear-down
    // runs, and not later when the fixture is destroyed.
    _view.Reset(nullptr);
    ContextSpecific::TearDown();
  }
  // The view holding the text, as the case says.
  QORBaseUnknown_var HolderView(Holder holder) {
    switch (holder) {
      case Holder::ViewWithPlane:
        _view = AnnotationView({0, 0}, {1, 1}, &kTilted);
        break;
      case Holder::ViewWithoutPlane:
        _view = AnnotationView({0, 0}, {1, 1});
        break;
      case Holder::PlainDraftingView:
        _view = Make("QORDrwView");
        break;
      case Holder::NoView:
        return {};
      case Holder::SFalseView: {
        // The local owner gives up its reference at the end of this block, so the returned handle
        // alone keeps the view alive. The member stays empty in this case.
        Owned<QORBaseUnknown> fixed(new FixedAnswerView(S_FALSE));
        return QORBaseUnknown_var(fixed.get());
      }
    }
    return QORBaseUnknown_var(_view.get());
  }
  std::vector<std::string> Seen() {
    std::vector<std::string> seen;
    // Builds the form used in the table: a kind of "BOOL IS FALSE" without detail from the text's
    // source becomes "BOOL IS FALSE|@" and that file. The order of the reports is kept, so it is
    // compared too.
    for (const Report& r : Reports()) seen.push_back(r.kind + "|" + r.detail + "@" + r.file);
    return seen;
  }
  ModelRef _view;
};

const std::string kNullHandleText = "ON POINTER |NULL handler@" + kTextSource;

TEST_P(TextHandsOn, PlaneAndConverterComeFromTheViewThatHoldsTheText) {
  const TextCase& c = GetParam();
  // Cases whose value the system cannot store are skipped, as they would otherwise test the
  // undefined variable under another name.
  if (!SettableValue(c.env)) GTEST_SKIP() << "this system keeps no empty environment value";
  ScopedEnv env("QOR_KEV_EltInView", c.env);
  ModelRef text = Make("QORTPSText");
  // The holder goes into the element's view data; the flags below then take away the services that
  // lead to it.
  text->Data<QORElementViewModel>().view = HolderView(c.holder);
  if (!c.eltInView) text->Withhold(IID_QORIDrwEltInView);
  if (!c.viewText) text->Withhold(IID_QORIDbsViewText);
  QORIDbsContextSpecific_var context(text.get());
  ASSERT_TRUE(context);

  QORMathPlane plane = kCallerPlane;
  EXPECT_EQ(context->GetViewPlane(plane), c.result);
  EXPECT_TRUE(SamePlane(plane, c.result == S_OK ? kTilted : kCallerPlane));
  EXPECT_EQ(Seen(), c.reports);

  // Removes the reports of the plane question; otherwise they would be counted again with those of
  // the converter.
  QORStandIn::ClearLogs();
  QORDrwCoordConverter converter;
  const HRESULT converterResult = context->SetupCoordConverter(converter);
  // A view without plane still sets a converter up; everything else answers alike.
  if (c.holder == Holder::ViewWithoutPlane) {
    // The refusal of such a view concerns only its plane. Its drafting view exists, and that is
    // enough for the converter to get a base view.
    EXPECT_EQ(converterResult, S_OK);
    EXPECT_TRUE(converter.GetBaseView());
  } else {
    EXPECT_EQ(converterResult, c.result);
    EXPECT_EQ(Seen(), c.reports);
    // A base view is expected exactly where a real annotation view answered. The S_FALSE view
    // succeeds without setting one, so success alone is not the condition.
    EXPECT_EQ(!!converter.GetBaseView(), c.result == S_OK && c.holder != Holder::SFalseView);
  }
  // The context handle refers to an extension of the text, so it is dropped first, and then the
  // text itself.
  context = QORIDbsContextSpecific_var();
  text.Reset(nullptr);
}

// A text lacking a service it needs expects two null-handle reports, while a missing view or a
// view without context gives one. For a view without a plane the order is fixed: the view reports
// first, from its own source, and the text then reports the failed answer. The plain S_FALSE
// answer gives S_OK and no report.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextHandsOn,
    ::testing::Values(
        TextCase{"BothServices", true, true, nullptr, Holder::ViewWithPlane, S_OK, {}},
        TextCase{"NoEltInView",
                 false,
                 true,
                 nullptr,
                 Holder::ViewWithPlane,
                 E_UNEXPECTED,
                 {kNullHandleText, kNullHandleText}},
        TextCase{"NoEltInViewWithVariable",
                 false,
                 true,
                 "1",
                 Holder::ViewWithPlane,
                 E_UNEXPECTED,
                 {kNullHandleText, kNullHandleText}},
        TextCase{"VariableEmptyNoViewText", true, false, "", Holder::ViewWithPlane, S_OK, {}},
        TextCase{"NoViewTextWithoutVariable",
                 true,
                 false,
                 nullptr,
                 Holder::ViewWithPlane,
                 E_UNEXPECTED,
                 {kNullHandleText, kNullHandleText}},
        TextCase{"ViewWithoutContext",
                 true,
                 true,
                 nullptr,
                 Holder::PlainDraftingView,
                 E_UNEXPECTED,
                 {kNullHandleText}},
        TextCase{"NoView", true, true, nullptr, Holder::NoView, E_UNEXPECTED, {kNullHandleText}},
        TextCase{"ViewWithoutPlane",
                 true,
                 true,
                 nullptr,
                 Holder::ViewWithoutPlane,
                 E_UNEXPECTED,
                 {"ON POINTER |@" + kViewSource, "BOOL IS FALSE|@" + kTextSource}},
        TextCase{"ViewAnswersSFalse", true, true, nullptr, Holder::SFalseView, S_OK, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextSpecific, TextUsesTheViewTextsViewUnlessTheVariableKeepsTheElementsView) {
  ModelRef elementView = AnnotationView({0, 0}, {1, 1}, &kTilted, "element");
  ModelRef text = Make("QORTPSText");
  text->Data<QORElementViewModel>().view = elementView.get();
  // Only the view-text service fails: without the variable the text has no view.
  QORStandIn::FaultRecord();
  QORMathPlane plane;
  EXPECT_EQ(QORIDbsContextSpecific_var(text.get())->GetViewPlane(plane), S_OK);
  QORStandIn::FaultDisarm();
  const auto& trace = QORStandIn::FaultTrace();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "QORIDbsViewText::GetView"), trace.end());

  // The value "0" has the same effect as "1" would: the variable counts by being defined, not by
  // what it says. The view-text service must now be absent from the trace.
  ScopedEnv env("QOR_KEV_EltInView", "0");
  // Starts a new recording; a trace still holding the first question's calls would contain the
  // service this part expects not to find.
  QORStandIn::FaultRecord();
  EXPECT_EQ(QORIDbsContextSpecific_var(text.get())->GetViewPlane(plane), S_OK);
  QORStandIn::FaultDisarm();
  const auto& kept = QORStandIn::FaultTrace();
  EXPECT_EQ(std::find(kept.begin(), kept.end(), "QORIDbsViewText::GetView"), kept.end());
}

// ---- faults -----------------------------------------------------------------

using Operation = HRESULT (*)(QORBaseUnknown*);

HRESULT AskPlane(QORBaseUnknown* object) {
  QORIDbsContextSpecific_var context(object);
  // E_NOINTERFACE is kept for an extension that could not be reached. The sweep tells it from a
  // refusal by the extension, which has to come with a report.
  if (!context) return E_NOINTERFACE;
  QORMathPlane plane;
  return context->GetViewPlane(plane);
}

HRESULT AskConverter(QORBaseUnknown* object) {
  QORIDbsContextSpecific_var context(object);
  if (!context) return E_NOINTERFACE;
  // A fresh converter on each call, so nothing set by an earlier run of the sweep can carry over.
  QORDrwCoordConverter converter;
  return context->SetupCoordConverter(converter);
}

// One operation on one kind of object; the late type also selects which object of the sweep's
// scene is asked.
struct SweepCase {
  const char* name;
  const char* lateType;
  Operation operation;
};

std::ostream& operator<<(std::ostream& out, const SweepCase& c) { return out << c.name; }

class ContextFaults : public ContextSpecific, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(ContextFaults, EveryFailedPlatformCallIsReportedAndLeavesNothingBehind) {
  const SweepCase& c = GetParam();
  // The first function builds the scene and asks the question, the second judges a step in which a
  // call was made to fail. The scene is built inside the first one, so each run works on new
  // objects that are released when it ends.
  RunFaultSweep(
      [&](SweepRun& run) {
        ModelRef view = AnnotationView({0, 0}, {1, 1}, &kTilted);
        ModelRef extraction = ExtractionView({view.get()}, {});
        ModelRef text = Make("QORTPSText");
        text->Data<QORElementViewModel>().view = view.get();
        // Any late type other than the two views selects the text, so a new kind of object needs a
        // branch here.
        QORBaseUnknown* asked = std::string(c.lateType) == "QORTPSView" ? view.get()
                                : std::string(c.lateType) == "QORTPSExtractionView"
                                    ? extraction.get()
                                    : text.get();
        // Only the question itself is measured. Making the scene stays outside, so its own
        // platform calls are not the subject of the test.
        const HRESULT hr = run.Measure([&] { return c.operation(asked); });
        // The run without a failure has to succeed, which proves that the scene is complete and
        // that refusals in the other runs come from the failed call.
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
        }
      },
      [](const SweepStep& step) {
        // The extension itself may not be made; otherwise a refusal comes with a report.
        if (step.result == E_NOINTERFACE) return;
        // Success is allowed because not every call is essential to the answer; what is ruled out
        // is any other code reaching the caller.
        EXPECT_TRUE(step.result == S_OK || step.result == E_UNEXPECTED) << step.result;
        if (step.result == E_UNEXPECTED) {
          EXPECT_FALSE(step.reports.empty());
        }
      });
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ContextFaults,
    ::testing::Values(SweepCase{"ViewPlane", "QORTPSView", &AskPlane},
                      SweepCase{"ViewConverter", "QORTPSView", &AskConverter},
                      SweepCase{"ExtractionPlane", "QORTPSExtractionView", &AskPlane},
                      SweepCase{"ExtractionConverter", "QORTPSExtractionView", &AskConverter},
                      SweepCase{"TextPlane", "QORTPSText", &AskPlane},
                      SweepCase{"TextConverter", "QORTPSText", &AskConverter}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
