// The drafting services of the stand-in as scenes rely on them: where a model
// point shows on the sheet, the 3D background box in a view's frame, the view
// text taking room until hidden, the session's frame context, and the count
// of the changes of its selection.
#include "DraftingScene.h"
#include "KEVTest.h"
#include "QORDbuViewBoxTools.h"
#include "QORDfuToolbox.h"
#include "QORDrwCoordConverter.h"
#include "QORDrwViewModel.h"
#include "QORFrmContext.h"
#include "QORGetEnv.h"
#include "QORIDbsViewTextAccess.h"
#include "QORPathElement.h"
#include "QORStandInSession.h"
#include "QORViewBackgroundModel.h"
#include "QORViewTextModel.h"
#include "ScopedEnv.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

using namespace kevtest;

// Builds views with known placements, boxes and texts, calls the drafting services on them and
// compares the answers with values worked out by hand. The model data is changed directly through
// Data and Placement, and the services are expected to see the change at their next call. Frame
// context and selection belong to the session rather than to a view, so those tests go through
// QORStandIn and use ResetWorld to see what a reset does to them.
class DraftingStandIn : public KEVTest {};

TEST_F(DraftingStandIn, ConverterPlacesModelPointsOnTheSheetAsTheViewShowsThem) {
  // A plain drafting view looking down the Z axis, placed at (20, 10), scale
  // 0.5, turned half a turn: (x, y, z) shows at (20 - x / 2, 10 - y / 2).
  ModelRef drafting = Make("QORDrwView");
  QORDrwViewModel& placement = Placement(drafting.get());
  placement.x = 20;
  placement.y = 10;
  placement.scale = 0.5;
  placement.angle = kPi;
  QORDrwCoordConverter converter;
  // Before a base view is given, the converter passes x and y through and drops z.
  const QORMathPoint2D unplaced = converter.SpaceToView(QORMathPoint(4, 6, 9));
  EXPECT_DOUBLE_EQ(unplaced.GetX(), 4);
  EXPECT_DOUBLE_EQ(unplaced.GetY(), 6);
  converter.ModifyBaseView(QORIView_var(drafting.get()));
  const QORMathPoint2D placed = converter.SpaceToView(QORMathPoint(4, 6, 9));
  // Half a turn negates both coordinates: 20 - 0.5 * 4 = 18 and 10 - 0.5 * 6 = 7. The tolerance is
  // needed because the sine of kPi is not exactly zero in floating point.
  EXPECT_NEAR(placed.GetX(), 18, 1e-12);
  EXPECT_NEAR(placed.GetY(), 7, 1e-12);
}

TEST_F(DraftingStandIn, AnnotationViewIsItsOwnDraftingViewAndAnExtractionViewShowsThroughItsFirst) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  // The null entry ahead of the view checks that the search for the first view passes over it.
  ModelRef extraction = ExtractionView({nullptr, view.get()}, {});
  QORIView_var ofView = QORDfuToolbox::GetDraftingView(view.get());
  QORIView_var ofExtraction = QORDfuToolbox::GetDraftingView(extraction.get());
  ASSERT_TRUE(ofView);
  ASSERT_TRUE(ofExtraction);
  EXPECT_EQ(ofView->GetImpl(), view.get());
  EXPECT_EQ(ofExtraction->GetImpl(), view.get());
  Owned<QORITPSView> first(QORDfuToolbox::GetFirstViewUnderExtractionView(extraction.get()));
  ASSERT_TRUE(first.get());
  EXPECT_EQ(first->GetImpl(), view.get());
  // A view that is not an extraction view has no first view under it, so the answer is null and
  // there is nothing to own.
  EXPECT_EQ(QORDfuToolbox::GetFirstViewUnderExtractionView(view.get()), nullptr);
}

TEST_F(DraftingStandIn, BackgroundBoxIsGivenInTheFrameOfThePlane) {
  // The plane turned a quarter turn about Z: first direction +Y, second -X,
  // normal +Z. A background from (0, 0, 0) to (2, 4, 1) spans 0..4 along the
  // first direction, -2..0 along the second and 0..1 along the normal.
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  QORViewBackgroundModel& background = view->Data<QORViewBackgroundModel>();
  background.high = QORMathPoint(2, 4, 1);
  QORPathElement path(view.get());
  // The first direction has length 2 on purpose. The edges below still come out at the size of the
  // background, so the length of a plane's direction does not scale the box.
  const QORMathPlane turned(QORMathPoint(), QORMathVector(0, 2, 0), QORMathVector(-1, 0, 0));
  QORMathPoint origin;
  QORMathVector e0, e1, e2;
  ASSERT_EQ(QORDbuViewBoxTools::Compute3DBackgroundViewBox(path, turned, origin, e0, e1, e2), S_OK);
  // The origin is the corner lowest along all three directions. The second direction is -X, so its
  // lowest value, -2, lies at x = 2, and the edge e1 leads from there back by -2 to x = 0.
  EXPECT_DOUBLE_EQ(origin.GetX(), 2);
  EXPECT_DOUBLE_EQ(origin.GetY(), 0);
  EXPECT_DOUBLE_EQ(origin.GetZ(), 0);
  EXPECT_DOUBLE_EQ(e0.GetY(), 4);
  EXPECT_DOUBLE_EQ(e1.GetX(), -2);
  EXPECT_DOUBLE_EQ(e2.GetZ(), 1);
  // A path to a plain view without the background of an annotation view gets E_FAIL.
  QORPathElement elsewhere(Make("QORTPSView").get());
  EXPECT_EQ(QORDbuViewBoxTools::Compute3DBackgroundViewBox(elsewhere, turned, origin, e0, e1, e2),
            E_FAIL);
}

TEST_F(DraftingStandIn, ViewTextTakesRoomUntilHiddenAndIsHiddenOnlyOnce) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  QORViewTextModel& text = view->Data<QORViewTextModel>();
  EXPECT_EQ(QORDbuViewBoxTools::HideViewText(view.get()), S_FALSE);  // no view text yet
  // The flag is an HRESULT, so S_OK is what says that the view has a text.
  text.hasViewText = S_OK;
  text.hasExtent = true;
  // The text spans 0.5..2 in x and -1..0.5 in y, so it sticks out of the view's own 0..1 box to
  // the right and below. The union with that box reaches down to y = -1 and right to x = 2.
  text.low = {0.5, -1};
  text.high = {2, 0.5};
  QORITPSView_var tps(view.get());
  QORMathPoint2D low, high;
  tps->GetBoxCorners(low, high);
  EXPECT_EQ(low.GetY(), -1);
  EXPECT_EQ(high.GetX(), 2);
  EXPECT_EQ(QORDbuViewBoxTools::HideViewText(view.get()), S_OK);
  // S_FALSE tells a caller that this call changed nothing, so only the one that got S_OK has
  // something to show again.
  EXPECT_EQ(QORDbuViewBoxTools::HideViewText(view.get()), S_FALSE);
  // With the text hidden, the corners fall back to the view's own box, 0..1.
  tps->GetBoxCorners(low, high);
  EXPECT_EQ(low.GetY(), 0);
  EXPECT_EQ(high.GetX(), 1);
  EXPECT_EQ(QORDbuViewBoxTools::ShowViewText(view.get()), S_OK);
  EXPECT_EQ(QORDbuViewBoxTools::ShowViewText(view.get()), S_FALSE);
  EXPECT_TRUE(text.shown);
}

TEST_F(DraftingStandIn, ResetMovesOnlyAnEmptyBoxToTheViewOriginAndSaysSo) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  Placement(view.get()).x = -3;
  Placement(view.get()).y = 8;
  QOR2DBoundingBox empty;
  // The return value is 0 when the box was moved and 1 when it was left alone.
  EXPECT_EQ(QORDbuViewBoxTools::ResetToViewOriginIfEmpty(view.get(), 0, empty), 0);
  // The corners are given as x min, x max, y min, y max, so the empty box becomes the single point
  // (-3, 8).
  EXPECT_EQ(empty, QOR2DBoundingBox(-3, -3, 8, 8));
  QOR2DBoundingBox full(1, 2, 3, 4);
  EXPECT_EQ(QORDbuViewBoxTools::ResetToViewOriginIfEmpty(view.get(), 0, full), 1);
  EXPECT_EQ(full, QOR2DBoundingBox(1, 2, 3, 4));
}

TEST_F(DraftingStandIn, FrameContextLastsUntilTheWorldIsReset) {
  EXPECT_EQ(QORFrmContext::GetContext(), nullptr);
  QORStandIn::SetFrameContext("QOR2DLMainWks", "QORDrawingWkb");
  QORFrmContext* context = QORFrmContext::GetContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->GetWorkshopName().Compare("QOR2DLMainWks"), 0);
  EXPECT_EQ(context->GetWorkbenchName().Compare("QORDrawingWkb"), 0);
  QORStandIn::ResetWorld();
  EXPECT_EQ(QORFrmContext::GetContext(), nullptr);
}

TEST_F(DraftingStandIn, SelectionChangesCountEachChangeOfTheSessionsSelectionAndNothingElse) {
  ModelRef view = AnnotationView({0, 0}, {1, 1});
  ModelRef other = AnnotationView({0, 0}, {2, 2});
  QORCSO& selection = QORStandIn::CurrentSelection();
  // Adopt takes over the reference that new gave, so the handle adds no second one.
  QORPathElement_var selected = QORPathElement_var::Adopt(new QORPathElement(view.get()));
  QORPathElement_var unselected = QORPathElement_var::Adopt(new QORPathElement(view.get()));
  QORCSO another;
  struct Case {
    const char* what;
    std::function<void()> act;
    // Whether the act has to change the count of SelectionChanges.
    bool counted;
  };
  // The order matters, as the cases share one selection and two paths: the first puts the path
  // into the selection that the later ones rely on, and the selection is emptied only after them.
  // Emptying it a second time still counts, though nothing is left in it.
  const Case cases[] = {
      {"a path selected", [&] { selection.AddElement(selected, 0); }, true},
      {"no path selected", [&] { selection.AddElement(nullptr, 0); }, false},
      {"a selected path made longer", [&] { selected->AddChild(other.get()); }, true},
      {"a selected path given another's objects", [&] { *selected = *unselected; }, true},
      {"a path not selected made longer", [&] { unselected->AddChild(other.get()); }, false},
      {"a path not selected given another's objects", [&] { *unselected = *selected; }, false},
      {"another selection than the session's",
       [&] {
         // This puts the unselected path into a selection of its own, which must not make it count
         // as selected in the session.
         another.AddElement(unselected, 0);
         another.Empty(0);
       },
       false},
      {"the selection emptied", [&] { selection.Empty(0); }, true},
      {"the empty selection emptied", [&] { selection.Empty(0); }, true},
      {"the world reset", [] { QORStandIn::ResetWorld(); }, true},
  };
  for (const Case& c : cases) {
    // The count is compared with its value just before the act, so a change may raise it by more
    // than one.
    const uint64_t before = QORStandIn::SelectionChanges();
    c.act();
    EXPECT_EQ(QORStandIn::SelectionChanges() != before, c.counted) << c.what;
    // This holds for the reset of the world too: the count goes on rather than starting again, so
    // a count kept from before cannot match by chance.
    EXPECT_GE(QORStandIn::SelectionChanges(), before) << c.what << ": the count went back";
  }
}

TEST_F(DraftingStandIn, EnvironmentIsReadAtEachCall) {
  if (!SettableValue("")) GTEST_SKIP() << "this system keeps no empty environment value";
  {
    ScopedEnv env("QOR_STANDIN_PROBE", "");
    // A variable set to nothing reads as an empty string and one not set as null, so the two cases
    // can be told apart.
    ASSERT_NE(QORGetEnv("QOR_STANDIN_PROBE"), nullptr);
    EXPECT_STREQ(QORGetEnv("QOR_STANDIN_PROBE"), "");
  }
  // The end of the block has taken the variable away again, and the next call sees that at once.
  EXPECT_EQ(QORGetEnv("QOR_STANDIN_PROBE"), nullptr);
}

}  // namespace
