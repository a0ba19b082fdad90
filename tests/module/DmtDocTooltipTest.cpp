// The document tooltip item: its check of the document, the reference it
// holds, and following the link to the document's file.
#include "FaultSweep.h"
#include "TooltipTest.h"

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QORFrmEditor.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORPLMModel.h"
#include "QORStandInChecks.h"
#include "QORStandInSession.h"

namespace {

using namespace kevtest;

// These strings are lookup keys: kClass picks out the item's short reports, the other two the
// recorded viewer and resolve calls. A misspelt key could let a comparison with an empty list pass
// for nothing.
constexpr const char kClass[] = "QOR3DMTooltipItemDmtDoc";
constexpr const char kOpened[] = "QORImmDocViewerServices::OpenFileInEditor";
constexpr const char kResolved[] = "QORIPLMDmtFile::ResolveFilePath";

class DmtDocTooltip : public KEVTest {
 protected:
  // An item linked to the document, followed through its tie as markup does.
  static HRESULT FollowLink(QORBaseUnknown* documentComponent) {
    Owned<QORIPLMDmtDocument> document = Ask<QORIPLMDmtDocument>(documentComponent);
    // Locals are destroyed in reverse order, so the link handle goes first, then the item, then
    // the document reference passed to it.
    Owned<QOR3DMTooltipItemDmtDoc> item(new QOR3DMTooltipItemDmtDoc("t", document, "l", "c"));
    QORI3DMTooltipItemLink_var link(item.get());
    // E_FAIL is a result no case expects, so an item without the link interface fails the
    // comparison instead of causing a call through null.
    return link ? link->OpenLink() : E_FAIL;
  }
};

TEST_F(DmtDocTooltip, HoldsOneReferenceOnItsDocumentWhileItLives) {
  ModelRef component = Make(kQORPLMDocument, "D1");
  Owned<QORIPLMDmtDocument> document = Ask<QORIPLMDmtDocument>(component);
  // The baseline already includes the test's own reference, so only the difference made by the
  // item counts.
  const int before = RefsOf(document);
  {
    Owned<QOR3DMTooltipItemDmtDoc> item(new QOR3DMTooltipItemDmtDoc("t", document, "l", "c"));
    EXPECT_EQ(RefsOf(document), before + 1);
  }
  // Closing the inner scope destroyed the item, which must have given back exactly the reference
  // it took.
  EXPECT_EQ(RefsOf(document), before);
  EXPECT_TRUE(QORStandIn::ShortAssertions().empty());
}

TEST_F(DmtDocTooltip, WithoutDocumentReportsOnceAndOpenLinkFailsWithoutAskingTheEditor) {
  Owned<QOR3DMTooltipItemDmtDoc> item(new QOR3DMTooltipItemDmtDoc("t", nullptr, "l", "c"));
  // This report comes from the constructor alone, since OpenLink has not been called yet.
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), 1u);
  QORStandIn::FaultRecord();
  EXPECT_EQ(item->OpenLink(), E_UNEXPECTED);
  EXPECT_FALSE(Called("QORFrmEditor::GetCurrentEditor"));
  // The count is cumulative: one report from construction and one from the failed OpenLink.
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), 2u);
  EXPECT_TRUE(Effects(kOpened).empty());
}

struct OpenCase {
  const char* name;
  bool editor;
  bool hasFile;
  const char* storedPath;
  // In the table, only state 1 leads to ResolveFilePath; states 0 and 2 use the stored path as it
  // is.
  int pathState;
  const char* resolvedPath;
  HRESULT result;
  std::vector<std::string> resolved;  // ResolveFilePath calls
  std::vector<std::string> opened;    // paths given to the viewer
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

const OpenCase kOpenCases[] = {
    {"LocalPath", true, true, "/docs/a.pdf", 0, "", S_OK, {}, {"/docs/a.pdf"}},
    {"PathToResolve",
     true,
     true,
     "vault://a",
     1,
     "/cache/a.pdf",
     S_OK,
     {"vault://a mode=0"},
     {"/cache/a.pdf"}},
    {"OtherStateKeepsThePath", true, true, "vault://b", 2, "/cache/b.pdf", S_OK, {}, {"vault://b"}},
    {"ResolvedToNothing", true, true, "vault://c", 1, "", E_UNEXPECTED, {"vault://c mode=0"}, {}},
    {"EmptyPath", true, true, "", 0, "/never", E_UNEXPECTED, {}, {}},
    {"NoFile", true, false, "/docs/a.pdf", 0, "", E_UNEXPECTED, {}, {}},
    {"NoEditor", false, true, "/docs/a.pdf", 0, "", E_UNEXPECTED, {}, {}},
};

class DmtDocTooltipOpen : public DmtDocTooltip, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DmtDocTooltipOpen, OpensTheFileOrReportsOnce) {
  const OpenCase& c = GetParam();
  ModelRef component = Make(kQORPLMDocument, "D1");
  QORPLMDocumentModel& data = component->Data<QORPLMDocumentModel>();
  data.hasFile = c.hasFile;
  data.storedPath = c.storedPath;
  data.pathState = c.pathState;
  data.resolvedPath = c.resolvedPath;
  // The editor and the model data must be set before FollowLink, which builds the item and opens
  // the link in one go.
  QORStandIn::SetEditorPresent(c.editor);

  EXPECT_EQ(FollowLink(component), c.result);
  EXPECT_EQ(Effects(kResolved), c.resolved);
  EXPECT_EQ(Effects(kOpened), c.opened);
  EXPECT_EQ(ShortReportLinesOf(kClass).size(), c.result == S_OK ? 0u : 1u);
  EXPECT_TRUE(Reports().empty()) << "this item reports in the short form only";
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DmtDocTooltipOpen, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DmtDocTooltip, OpenLinkUnderFaultsReportsOnceAndLeavesNothing) {
  const std::vector<std::string> calls = RunFaultSweep(
      [](SweepRun& run) {
        // The document and item are built anew inside the body, so a run with a fault leaves no
        // state to the next.
        ModelRef component = Make(kQORPLMDocument, "D1");
        QORPLMDocumentModel& data = component->Data<QORPLMDocumentModel>();
        data.storedPath = "vault://a";
        // State 1 is needed to reach ResolveFilePath; with 0 that call would drop out of the sweep
        // and of the expected list.
        data.pathState = 1;
        data.resolvedPath = "/cache/a.pdf";
        Owned<QORIPLMDmtDocument> document = Ask<QORIPLMDmtDocument>(component);
        Owned<QOR3DMTooltipItemDmtDoc> item(new QOR3DMTooltipItemDmtDoc("t", document, "l", "c"));
        QORI3DMTooltipItemLink_var link(item.get());
        // Only OpenLink is measured, which is why the expected calls begin with GetCurrentEditor
        // and contain no interface queries from the set-up.
        const HRESULT result = run.Measure([&] { return link->OpenLink(); });
        EXPECT_EQ(ShortReportLinesOf(kClass).size(), result == S_OK ? 0u : 1u);
      },
      [](const SweepStep& step) {
        // The resolve's answer is not looked at: the stored path is opened
        // instead; the viewer answers nothing.
        const bool stillOpens = step.operation == "QORIPLMDmtFile::ResolveFilePath" ||
                                step.operation == "QORImmDocViewerServices::OpenFileInEditor";
        // A fault in one of the first three calls, editor, file or stored path, leaves nothing to
        // open and gives E_UNEXPECTED.
        EXPECT_EQ(step.result, stillOpens ? S_OK : E_UNEXPECTED);
      });
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "QORFrmEditor::GetCurrentEditor", "QORIPLMDmtDocument::GetFile",
                       "QORIPLMDmtFile::GetFilePath", "QORIPLMDmtFile::ResolveFilePath", kOpened}));
  // The sweep's last run went the whole way: the document's file is asked for with the empty key.
  EXPECT_EQ(QORStandIn::ArgumentsOf("QORIPLMDmtDocument::GetFile"),
            std::vector<std::string>{QORStandIn::ArgumentText(std::string())});
}

}  // namespace
