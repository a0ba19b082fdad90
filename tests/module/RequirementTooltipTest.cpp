// The requirement tooltip item: which components it takes, and following
// the link: the requirement alone in the selection, then the viewer command.
#include "FaultSweep.h"
#include "TooltipTest.h"

#include "QOR3DMTooltipItemRequirement.h"
#include "QORCommandHeader.h"
#include "QORFrmEditor.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORPLMModel.h"
#include "QORStandInChecks.h"
#include "QORStandInSession.h"

namespace {

using namespace kevtest;

// Picks this class's entries out of the short assertions, the log in which these tests look for
// the item's reports.
constexpr const char kClass[] = "QOR3DMTooltipItemRequirement";
constexpr const char kHeader[] = "QORRequirementOpenWebViewerCmdHdr";
constexpr const char kStarted[] = "QORCommandHeader::StartCommand";
// Names both the recorded effect of making a header and the call in the fault sweep.
constexpr const char kMade[] = "CreateCmdHdrArgs";

using RequirementItem = Owned<QOR3DMTooltipItemRequirement>;

RequirementItem ItemFor(QORBaseUnknown* component) {
  // Released on return, so the item lives on with the reference it took for itself.
  Owned<QORIPLMComponent> target = Ask<QORIPLMComponent>(component);
  return RequirementItem(new QOR3DMTooltipItemRequirement("t", target, "l", "c"));
}

HRESULT FollowLink(QOR3DMTooltipItemRequirement* item) {
  QORI3DMTooltipItemLink_var link(item);
  return link ? link->OpenLink() : E_FAIL;
}

// The ids of the objects the selection holds, in order.
std::vector<std::string> Selected() {
  std::vector<std::string> ids;
  const QORCSO& selection = QORStandIn::CurrentSelection();
  // Selection elements count from one, so the loop includes GetSize() itself.
  for (int i = 1; i <= selection.GetSize(); ++i) {
    QORPathElement* path = selection.GetElement(i);
    // Only a path of a single element that leads to a model object gives an id. Anything else
    // becomes "?", so an unexpected path breaks the comparison instead of going unnoticed.
    QORModelObject* leaf = path->GetSize() == 1 ? QORModelOf(path->Leaf()) : nullptr;
    ids.push_back(leaf ? leaf->Id() : "?");
  }
  return ids;
}

class RequirementTooltip : public KEVTest {
 protected:
  // Something else selected before the link is followed.
  void SelectOther() {
    other = Make(kQORPLMPart, "OTHER");
    QORPathElement* path = new QORPathElement(other);
    QORStandIn::CurrentSelection().AddElement(path, 1);
    // The selection keeps its own reference to the path; this drops the one that came with `new`.
    path->Release();
  }
  void TearDown() override {
    // Tests that did not call SelectOther have an empty handle here, and resetting it changes
    // nothing.
    other.Reset(nullptr);
    KEVTest::TearDown();
  }
  ModelRef other;
};

TEST_F(RequirementTooltip, TakesARequirementAndHoldsOneReferenceOnItWhileItLives) {
  ModelRef requirement = Make(kQORPLMRequirement, "R1");
  Owned<QORIPLMComponent> component = Ask<QORIPLMComponent>(requirement);
  // The handle above already counts, so the item accounts for the one reference added below.
  const int before = RefsOf(component);
  {
    RequirementItem item(new QOR3DMTooltipItemRequirement("t", component, "l", "c"));
    EXPECT_EQ(RefsOf(component), before + 1);
  }
  EXPECT_EQ(RefsOf(component), before);
  EXPECT_TRUE(QORStandIn::ShortAssertions().empty());
}

struct RefusedCase {
  const char* name;
  const char* lateType;  // null: no component at all
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefused[] = {
    {"NoComponent", nullptr}, {"Part", kQORPLMPart}, {"Document", kQORPLMDocument}};

class RequirementTooltipRefuses : public RequirementTooltip,
                                  public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RequirementTooltipRefuses, ReportsAtConstructionAndLeavesTheSelectionAlone) {
  const RefusedCase& c = GetParam();
  // The case without a component keeps an empty handle, which is why the reference counts are
  // guarded here and below.
  ModelRef component = c.lateType ? Make(c.lateType, "X1") : ModelRef();
  const int before = component ? RefsOf(component) : 0;
  RequirementItem item = ItemFor(component);
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), 1u);
  if (component) {
    EXPECT_EQ(RefsOf(component), before) << "a refused component is not held";
  }
  // Something must be selected for the check to mean anything: with an empty selection, an item
  // that wrongly emptied it would look the same.
  SelectOther();
  EXPECT_EQ(FollowLink(item), E_UNEXPECTED);
  // The log is not cleared after construction, so the second line is the one from OpenLink.
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), 2u);
  EXPECT_EQ(Selected(), std::vector<std::string>{"OTHER"});
  EXPECT_TRUE(Effects(kStarted).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RequirementTooltipRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequirementTooltip, SelectsTheRequirementAloneAndStartsTheViewerOnIt) {
  ModelRef requirement = Make(kQORPLMRequirement, "R1");
  RequirementItem item = ItemFor(requirement);
  SelectOther();
  EXPECT_EQ(FollowLink(item), S_OK);
  EXPECT_EQ(Selected(), std::vector<std::string>{"R1"});
  // The effect records what was selected when the command started. "R1" shows that the selection
  // had been replaced before the start and not after it.
  EXPECT_EQ(Effects(kStarted), std::vector<std::string>{std::string(kHeader) + " selection=R1"});
  // The pieces join into a single line, so the spaces at their edges are part of the expected
  // text.
  EXPECT_EQ(Effects(kMade),
            std::vector<std::string>{std::string(kHeader) +
                                     " PLMWebReqAuthoringAddIn "
                                     "QORRequirementEmbeddedWebBrowsingForReqCmd (null) "
                                     "QORRequirement DraftingKEVCommands 1"});
  EXPECT_TRUE(QORStandIn::ShortAssertions().empty());
}

TEST_F(RequirementTooltip, MakesTheHeaderOnceAndFindsItAfterwards) {
  ModelRef requirement = Make(kQORPLMRequirement, "R1");
  RequirementItem item = ItemFor(requirement);
  EXPECT_EQ(FollowLink(item), S_OK);
  // The lookup gives a plain pointer without a reference for the caller, so the test does not
  // release it.
  QORBaseUnknown* header = QORCommandHeader::GetHeaderFromList(kHeader, 0);
  ASSERT_TRUE(header);
  EXPECT_EQ(RefsOf(header), 1) << "only the session holds the header it keeps";
  EXPECT_EQ(FollowLink(item), S_OK);
  EXPECT_EQ(Effects(kMade).size(), 1u);
  // Two starts but one creation: the second OpenLink reuses the header that the first one left in
  // the session's list.
  EXPECT_EQ(Effects(kStarted).size(), 2u);
  EXPECT_EQ(QORCommandHeader::GetHeaderFromList(kHeader, 0), header);
  EXPECT_EQ(RefsOf(header), 1) << "a header found is not released";
  // The session held the last reference, so `header` must not be used past this line. The checks
  // below show that a later test starts without a known header and without recorded effects.
  QORStandIn::ResetWorld();
  EXPECT_EQ(QORCommandHeader::GetHeaderFromList(kHeader, 0), nullptr);
  EXPECT_TRUE(QORStandIn::Effects().empty());
}

struct FailureCase {
  const char* name;
  // Receives an object that is not a command header, for the case that registers it under the
  // header's name.
  void (*arrange)(QORBaseUnknown* notAHeader);
  // How far OpenLink got can be read from the selection. Without an editor it stops before
  // touching it, so "OTHER" stays; a wrong header is noticed only after the requirement was
  // selected, and the old selection is not brought back.
  std::vector<std::string> selected;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase kFailures[] = {
    {"NoEditor", [](QORBaseUnknown*) { QORStandIn::SetEditorPresent(false); }, {"OTHER"}},
    {"HeaderIsNoCommandHeader",
     [](QORBaseUnknown* notAHeader) { QORStandIn::KnowAsHeader(kHeader, notAHeader); },
     {"R1"}},
};

class RequirementTooltipFails : public RequirementTooltip,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RequirementTooltipFails, ReportsOnceAndStartsNothing) {
  const FailureCase& c = GetParam();
  ModelRef requirement = Make(kQORPLMRequirement, "R1");
  ModelRef notAHeader = Make(kQORPLMPart, "NOT-A-HEADER");
  RequirementItem item = ItemFor(requirement);
  SelectOther();
  // Arranged after the item is built, so the one report counted below belongs to OpenLink.
  c.arrange(notAHeader);
  EXPECT_EQ(FollowLink(item), E_UNEXPECTED);
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), 1u);
  EXPECT_EQ(Selected(), c.selected);
  EXPECT_TRUE(Effects(kStarted).empty());
  // An object found under the header's name is not replaced: even when it turns out to be of the
  // wrong kind, no new header is made.
  EXPECT_TRUE(Effects(kMade).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RequirementTooltipFails, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequirementTooltip, OpenLinkUnderFaultsReportsOnceAndLeavesNothing) {
  const std::vector<std::string> calls = RunFaultSweep(
      [](SweepRun& run) {
        ModelRef requirement = Make(kQORPLMRequirement, "R1");
        RequirementItem item = ItemFor(requirement);
        // Taken before measuring, so the sweep covers OpenLink alone and not the making of the
        // link.
        QORI3DMTooltipItemLink_var link(item.get());
        const HRESULT result = run.Measure([&] { return link->OpenLink(); });
        // Holds in every run, faulted or not: a failure is reported exactly once and a success not
        // at all.
        EXPECT_EQ(ShortReportLinesOf(kClass).size(), result == S_OK ? 0u : 1u);
      },
      [](const SweepStep& step) {
        // The command's own failure is not the link's; a header the lookup
        // missed is made anew.
        const bool stillStarts = step.operation == kStarted ||
                                 (step.operation == "QORCommandHeader::GetHeaderFromList" &&
                                  step.mode == QORStandIn::FaultMode::Transient);
        EXPECT_EQ(step.result, stillStarts ? S_OK : E_UNEXPECTED) << step.operation;
      });
  // The order is part of the check. The cast follows the making of the header, so a header just
  // made goes through the same type test as one that was found.
  EXPECT_EQ(calls, (std::vector<std::string>{"QORFrmEditor::GetCurrentEditor",
                                             "QORFrmEditor::GetCSO", "QORBaseUnknown::operator new",
                                             "QORCommandHeader::GetHeaderFromList", kMade,
                                             "QORSysDynamicCast", kStarted}));
  // What the sweep's last run, which went the whole way, passed besides.
  using QORStandIn::ArgumentsOf, QORStandIn::ArgumentText;
  // Arguments are compared as text; ArgumentText turns the expected values into the same form as
  // the recorded ones.
  EXPECT_EQ(ArgumentsOf("QORCSO::Empty"), std::vector<std::string>{ArgumentText(1)});
  EXPECT_EQ(ArgumentsOf("QORCSO::AddElement"), std::vector<std::string>{ArgumentText(1)});
  EXPECT_EQ(ArgumentsOf("QORCommandHeader::GetHeaderFromList"),
            std::vector<std::string>{ArgumentText(std::string(kHeader), 0)});
}

}  // namespace
