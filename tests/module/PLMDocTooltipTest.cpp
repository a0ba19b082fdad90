// The PLM component tooltip item: which components it takes, and opening
// the component, with its two product parents when it is a "3DPart".
#include "FaultSweep.h"
#include "TooltipTest.h"

#include "QOR3DMTooltipItemPLMDoc.h"
#include "QORFrmEditor.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORIInstance.h"
#include "QORPLMModel.h"
#include "QORStandInChecks.h"
#include "QORStandInSession.h"

namespace {

using namespace kevtest;

// Serves both as the effect the open service records and as the name of the call in a fault sweep,
// so the two must stay spelled alike.
constexpr const char kOpen[] = "QORIPLMOpen::OpenObjects";
constexpr const char kQuery[] = "QORAdpProtectedQueryServices::GetParentsWithInstancesFromRepRef";

// What the open service records for these identificators.
std::string Opening(const std::string& ids) {
  // Only the ids vary. For "P1,A" the whole record is "open=P1,A load=same mode=2180 activate=1
  // readOnly=0", so a change to any of the other parameters fails every test that opens something.
  return "open=" + ids + " load=same mode=2180 activate=1 readOnly=0";
}

using PLMItem = Owned<QOR3DMTooltipItemPLMDoc>;

PLMItem ItemFor(QORBaseUnknown* component) {
  // This handle is gone when the function returns; from then on the item depends on the reference
  // it took itself.
  Owned<QORIPLMComponent> target = Ask<QORIPLMComponent>(component);
  return PLMItem(new QOR3DMTooltipItemPLMDoc("t", target, "l", "c"));
}

HRESULT FollowLink(QOR3DMTooltipItemPLMDoc* item) {
  QORI3DMTooltipItemLink_var link(item);
  // E_FAIL stands for an item without the link interface, so an S_OK or E_UNEXPECTED can come only
  // from OpenLink.
  return link ? link->OpenLink() : E_FAIL;
}

// A part with usage `usage` (none when null).
ModelRef Part(const char* id, const char* usage = "3DPart") {
  ModelRef part = Make(kQORPLMPart, id);
  // The usage decides whether OpenLink asks for parents: "3DPart" does, another value does not,
  // and a missing one makes it fail.
  if (usage) part->Data<QORPLMComponentModel>().attributes["V_usage"] = usage;
  return part;
}

class PLMDocTooltip : public KEVTest {};

TEST_F(PLMDocTooltip, TakesAPartAndHoldsOneReferenceOnItWhileItLives) {
  ModelRef part = Part("P1");
  Owned<QORIPLMComponent> component = Ask<QORIPLMComponent>(part);
  // Counted after the interface was asked for, so the test's own reference is already included and
  // the item's shows as exactly one more.
  const int before = RefsOf(component);
  {
    PLMItem item(new QOR3DMTooltipItemPLMDoc("t", component, "l", "c"));
    EXPECT_EQ(RefsOf(component), before + 1);
  }
  EXPECT_EQ(RefsOf(component), before);
  EXPECT_TRUE(Reports().empty());
}

// `report` is written as kind, bar, detail. A missing component is reported as a null pointer; one
// of the wrong type gives a report with both parts empty, hence "|".
struct RefusedCase {
  const char* name;
  const char* lateType;  // null: no component at all
  const char* report;
};

// GoogleTest finds this function by the argument's type and shows the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefused[] = {
    {"NoComponent", nullptr, "ON POINTER |"},
    {"Requirement", kQORPLMRequirement, "|"},
    {"Document", kQORPLMDocument, "|"},
};

class PLMDocTooltipRefuses : public PLMDocTooltip,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PLMDocTooltipRefuses, ReportsAtConstructionAndCannotOpen) {
  const RefusedCase& c = GetParam();
  ModelRef component = c.lateType ? Make(c.lateType, "X1") : ModelRef();
  const int before = component ? RefsOf(component) : 0;
  // With a refused component the constructor still yields an item. It holds nothing, which is what
  // makes the later OpenLink fail.
  PLMItem item = ItemFor(component);
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{c.report});
  if (component) {
    EXPECT_EQ(RefsOf(component), before) << "a refused component is not held";
  }
  for (const Report& r : Reports()) EXPECT_EQ(r.file, SourceFileOf("QOR3DMTooltipItemPLMDoc"));

  // Removes the construction report checked above, so that the one expected below is OpenLink's
  // own.
  QORStandIn::ClearLogs();
  // The calls are recorded from here, so the check below shows that OpenLink gives up before it
  // asks for the open services.
  QORStandIn::FaultRecord();
  EXPECT_EQ(FollowLink(item), E_UNEXPECTED);
  EXPECT_FALSE(Called("QORPLMServices::GetOpenServices"));
  EXPECT_EQ(ReportKinds(), std::vector<std::string>{"ON POINTER |"});
}

// The case names become part of the test names, so they must be unique within the table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PLMDocTooltipRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures of OpenLink -------------------------------------------------
struct FailureCase {
  const char* name;
  // Runs after the item is built, so construction succeeds and only OpenLink meets the failure. A
  // plain function pointer is enough because the lambdas capture nothing.
  void (*arrange)(QORModelObject& part);
  HRESULT result;
  std::vector<std::string> reports;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// The first four are failures OpenLink finds itself: each gives E_UNEXPECTED and one report. In
// the last the open service refuses, and its result is passed on without a report.
const FailureCase kFailures[] = {
    {"NoEditor",
     [](QORModelObject&) { QORStandIn::SetEditorPresent(false); },
     E_UNEXPECTED,
     {"ON POINTER |"}},
    {"NoOpenService",
     [](QORModelObject&) { QORStandIn::SetOpenServicesPresent(false); },
     E_UNEXPECTED,
     {"BOOL IS FALSE|"}},
    {"NoInstance",
     [](QORModelObject& part) { part.Withhold(IID_QORIInstance); },
     E_UNEXPECTED,
     {"ON POINTER |NULL handler"}},
    {"NoUsage",
     [](QORModelObject& part) { part.Data<QORPLMComponentModel>().attributes.clear(); },
     E_UNEXPECTED,
     {"ON POINTER |"}},
    {"OpenFails", [](QORModelObject&) { QORStandIn::SetOpenObjectsResult(E_FAIL); }, E_FAIL, {}},
};

class PLMDocTooltipFails : public PLMDocTooltip,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PLMDocTooltipFails, AnswersItsFailureAndOpensNothing) {
  const FailureCase& c = GetParam();
  // A usage other than "3DPart" keeps the parent query out of these cases, so no report about
  // parents can mix with the expected ones.
  ModelRef part = Part("P1", "Other");
  PLMItem item = ItemFor(part);
  c.arrange(*part);
  EXPECT_EQ(FollowLink(item), c.result);
  EXPECT_EQ(ReportKinds(), c.reports);
  EXPECT_TRUE(Effects(kOpen).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PLMDocTooltipFails, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what is opened ---------------------------------------------------------
TEST_F(PLMDocTooltip, OpensAComponentOfAnotherUsageAloneWithoutAskingForParents) {
  ModelRef parent = Part("A");
  ModelRef part = Part("P1", "3DShape");
  // Two parents are just the number a "3DPart" would be opened with, so their absence from the
  // record is due to the usage and not to their count.
  part->Data<QORPLMComponentModel>().parents = {parent.get(), parent.get()};
  PLMItem item = ItemFor(part);
  EXPECT_EQ(FollowLink(item), S_OK);
  EXPECT_EQ(Effects(kOpen), std::vector<std::string>{Opening("P1")});
  EXPECT_TRUE(Effects(kQuery).empty());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(PLMDocTooltip, OpensAComponentWithoutIdentificatorAsANullEntry) {
  ModelRef part = Part("P1", "3DShape");
  // The component itself keeps its place in the list even without an identificator, as a null
  // entry, and the open still succeeds. A parent without one is left out instead, as the parent
  // cases show.
  part->Data<QORPLMComponentModel>().hasIdentificator = false;
  PLMItem item = ItemFor(part);
  EXPECT_EQ(FollowLink(item), S_OK);
  EXPECT_EQ(Effects(kOpen), std::vector<std::string>{Opening("(null)")});
}

TEST_F(PLMDocTooltip, HandsBackNothingOpenedOnceItIsDone) {
  ModelRef a = Part("A"), b = Part("B"), part = Part("P1");
  part->Data<QORPLMComponentModel>().parents = {a.get(), b.get()};
  // Counted after the parent list is filled, so whatever that list holds is part of the starting
  // count.
  const int before = RefsOf(a);
  PLMItem item = ItemFor(part);
  EXPECT_EQ(FollowLink(item), S_OK);
  EXPECT_EQ(RefsOf(a), before) << "identificators, results and opened objects all released";
  EXPECT_EQ(QORStandIn::LiveGeometry().size(), 0u) << "query results all deleted";
}

// A "3DPart" and what its parent query gives: a parent id, "null" for a
// null result, an id followed by "-" for a parent without identificator, or
// by "!" for one whose identificator comes with a failure code.
struct ParentCase {
  const char* name;
  std::vector<std::string> parents;
  std::string opened;
  std::vector<std::string> reports;
};

void PrintTo(const ParentCase& c, std::ostream* out) { *out << c.name; }

// Parents are used only when the query gives exactly two results; with none, one or three the part
// opens alone and nothing is reported. Of two results each is judged by itself: {"A", "null"}
// reports the null and opens "P1,A", while {"null", "B-"} reports twice, in result order, and
// opens "P1".
const ParentCase kParents[] = {
    {"TwoParents", {"A", "B"}, "P1,A,B", {}},
    {"OneParent", {"A"}, "P1", {}},
    {"ThreeParents", {"A", "B", "C"}, "P1", {}},
    {"NoParent", {}, "P1", {}},
    {"FirstResultNull", {"null", "B"}, "P1,B", {"ON POINTER |"}},
    {"SecondResultNull", {"A", "null"}, "P1,A", {"ON POINTER |"}},
    {"FirstWithoutIdentificator", {"A-", "B"}, "P1,B", {"BOOL IS FALSE|"}},
    // What the failed call handed out is released all the same.
    {"FirstIdentificatorWithAFailure", {"A!", "B"}, "P1,B", {"BOOL IS FALSE|"}},
    {"NeitherUsable", {"null", "B-"}, "P1", {"ON POINTER |", "BOOL IS FALSE|"}},
};

class PLMDocTooltipParents : public PLMDocTooltip,
                             public ::testing::WithParamInterface<ParentCase> {};

TEST_P(PLMDocTooltipParents, OpensThePartWithItsTwoUsableParentsInResultOrder) {
  const ParentCase& c = GetParam();
  ModelRef part = Part("P1");
  // Keeps a handle on each parent until the test ends. A null result gets no entry here, so this
  // list can be shorter than the part's own and is read through back(), not by index.
  std::vector<ModelRef> parents;
  for (const std::string& p : c.parents) {
    if (p == "null") {
      part->Data<QORPLMComponentModel>().parents.emplace_back(nullptr);
      continue;
    }
    // The last character is a marker, not part of the id: "A-" makes a parent named A without an
    // identificator, "A!" one named A whose answer fails. The entry must not be empty, since
    // back() needs a character.
    const bool withoutId = p.back() == '-', failing = p.back() == '!';
    parents.push_back(Part(withoutId || failing ? p.substr(0, p.size() - 1).c_str() : p.c_str()));
    // A "!" parent keeps its identificator, so the failing call still hands one out and there is
    // something to release.
    parents.back()->Data<QORPLMComponentModel>().hasIdentificator = !withoutId;
    parents.back()->Data<QORPLMComponentModel>().identificatorAnswersFailure = failing;
    part->Data<QORPLMComponentModel>().parents.emplace_back(parents.back().get());
  }
  PLMItem item = ItemFor(part);
  EXPECT_EQ(FollowLink(item), S_OK);
  // The query is made once whatever it finds, even in the NoParent case; the number of results
  // matters only afterwards.
  EXPECT_EQ(Effects(kQuery), std::vector<std::string>{"of=P1 type=PRODUCT filter=''"});
  EXPECT_EQ(Effects(kOpen), std::vector<std::string>{Opening(c.opened)});
  EXPECT_EQ(ReportKinds(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, PLMDocTooltipParents, ::testing::ValuesIn(kParents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PLMDocTooltip, OpenLinkUnderFaultsGivesBackEverything) {
  const std::vector<std::string> calls = RunFaultSweep(
      [](SweepRun& run) {
        ModelRef a = Part("A"), b = Part("B"), part = Part("P1");
        part->Data<QORPLMComponentModel>().parents = {a.get(), b.get()};
        PLMItem item = ItemFor(part);
        // Taken outside Measure, so making the link is not among the faulted calls and the list
        // below begins with OpenLink's first one.
        QORI3DMTooltipItemLink_var link(item.get());
        run.Measure([&] { return link->OpenLink(); });
      },
      [](const SweepStep& step) {
        // Up to the usage the operation cannot go on; after it, it opens what it
        // has, and the open itself fails once faults persist.
        const bool early = step.operation == "QORFrmEditor::GetCurrentEditor" ||
                           step.operation == "QORPLMServices::GetOpenServices" ||
                           step.operation == "QueryInterface(QORIInstance)" ||
                           step.operation == "QORIInstance::GetAttributeValue";
        // A persistent fault also hits the calls after the step it starts at, so it reaches the
        // open in the end.
        const bool openFails =
            step.operation == kOpen || step.mode == QORStandIn::FaultMode::Persistent;
        // `early` is tested first because such a step ends the operation before the open, in
        // either mode. A transient fault in the parent query, for example, still gives S_OK with
        // the part alone, and a persistent one gives E_FAIL from the open.
        EXPECT_EQ(step.result, early ? E_UNEXPECTED : openFails ? E_FAIL : S_OK);
        EXPECT_LE(step.reports.size(), 2u);
      });
  // The whole sequence is pinned, order included. The query result's GetIdentificator appears
  // twice, once for each of the two parents.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "QORFrmEditor::GetCurrentEditor", "QORPLMServices::GetOpenServices",
                       "QueryInterface(QORIInstance)", "QORIInstance::GetAttributeValue",
                       "QORIValue::AsText", "QORIPLMComponent::GetIdentificator", kQuery,
                       "QORAdpQueryResult::GetIdentificator", "QORAdpQueryResult::GetIdentificator",
                       "QORMQDNavOpenParameters::SetModeValue", kOpen}));
}

}  // namespace
