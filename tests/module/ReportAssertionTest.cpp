// The assertion report: its exact text, its fields and widths, and where it
// goes in and out of development stage.
#include "KEVTest.h"
#include "ReportAssertion.h"

#include <string>

namespace {

// Reports these tests make themselves, naming made-up files.
class ReportTest : public kevtest::KEVTest {
 protected:
  bool ReportsComeFromTheModule() const override { return false; }
};

struct FormatCase {
  const char* name;
  const char* kind;
  const char* detail;
  // A string and not a pointer, because the long path is put together at run time.
  std::string file;
  int line;
  std::string expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class ReportAssertionFormat : public ReportTest,
                              public ::testing::WithParamInterface<FormatCase> {};

// 140 characters in two letters: the cut at 128 leaves 100 a's and 28 b's, which shows that the
// front is kept. It has to stay above the table, as objects in one file are initialised in the
// order they are written.
const std::string kLongPath = std::string(100, 'a') + std::string(40, 'b');

// The line number is padded to four places but not cut: 42 becomes "  42" and 12345 is written in
// full. Kind and detail are cut, not padded, at 32 and 40 characters, so the detail of 43 loses
// "XYZ". An empty detail leaves the two spaces around it standing.
const FormatCase kFormatCases[] = {
    {"PointerEmptyDetail", "ON POINTER ", "", "F", 42,
     ">> ASSERTION FAILED ON POINTER :  [File: F:  42].<<\n"},
    {"IllegalCall", "", "Illegal call", "F", 7,
     ">> ASSERTION FAILED : Illegal call [File: F:   7].<<\n"},
    {"FiveDigitLine", "BOOL IS FALSE", "", "F", 12345,
     ">> ASSERTION FAILED BOOL IS FALSE:  [File: F:12345].<<\n"},
    {"PathCutAt128", "BOOL IS FALSE", "", kLongPath, 1,
     ">> ASSERTION FAILED BOOL IS FALSE:  [File: " + kLongPath.substr(0, 128) + ":   1].<<\n"},
    {"KindCutAt32", "0123456789012345678901234567890123456789", "", "F", 1,
     ">> ASSERTION FAILED 01234567890123456789012345678901:  [File: F:   1].<<\n"},
    {"DetailCutAt40", "K", "0123456789012345678901234567890123456789XYZ", "F", 1,
     ">> ASSERTION FAILED K: 0123456789012345678901234567890123456789 [File: F:   1].<<\n"},
};

TEST_P(ReportAssertionFormat, WritesOneExactLineToTheErrorLog) {
  const FormatCase& c = GetParam();
  ::testing::internal::CaptureStdout();
  ReportAssertion(c.kind, c.detail, c.file.c_str(), c.line);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "nothing on standard output";
  // Stops the test if the log is empty, since the next line reads its first entry.
  ASSERT_EQ(QORStandIn::ErrorLog().size(), 1u);
  EXPECT_EQ(QORStandIn::ErrorLog()[0], c.expected);
  EXPECT_TRUE(QORStandIn::AbendLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportAssertionFormat, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ReportAssertionStage : public ReportTest {};

TEST_F(ReportAssertionStage, DevelopmentStagePrintsAndLogsFatalInsteadOfError) {
  QORStandIn::SetDevelopmentStage(true);
  ::testing::internal::CaptureStdout();
  ReportAssertion("ON POINTER ", "NULL handler", "F", 3);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  // One expected line serves both outputs, so the printed text and the logged text cannot drift
  // apart.
  const std::string line = ">> ASSERTION FAILED ON POINTER : NULL handler [File: F:   3].<<\n";
  EXPECT_EQ(printed, line);
  ASSERT_EQ(QORStandIn::AbendLog().size(), 1u);
  EXPECT_EQ(QORStandIn::AbendLog()[0], line);
  EXPECT_TRUE(QORStandIn::ErrorLog().empty());
}

TEST_F(ReportAssertionStage, StageIsAskedAtEveryReport) {
  ReportAssertion("A", "", "F", 1);
  QORStandIn::SetDevelopmentStage(true);
  ::testing::internal::CaptureStdout();
  // In this stage the report is printed as well; the capture keeps it out of the test's own
  // output.
  ReportAssertion("B", "", "F", 2);
  ::testing::internal::GetCapturedStdout();
  QORStandIn::SetDevelopmentStage(false);
  ReportAssertion("C", "", "F", 3);
  // A and C went to the error log and B to the other. If the stage were read once and kept, all
  // three would be in the error log.
  EXPECT_EQ(QORStandIn::ErrorLog().size(), 2u);
  EXPECT_EQ(QORStandIn::AbendLog().size(), 1u);
}

TEST_F(ReportAssertionStage, ShorthandsCarryTheLineOfTheirCaller) {
  // __LINE__ + 1 is the line of the first shorthand. The three calls must stay directly below, one
  // to a line and with nothing between them, or the expected numbers no longer fit.
  const int line = __LINE__ + 1;
  ReportNullHandle("F");
  ReportNullPointer("F");
  ReportFalse("F");
  const auto reports = kevtest::Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].line, line);
  EXPECT_EQ(reports[1].line, line + 1);
  EXPECT_EQ(reports[2].line, line + 2);
  // The null handle differs from the null pointer only in its detail; the kind is the same,
  // including the space at its end.
  EXPECT_EQ(kevtest::ReportKinds(), (std::vector<std::string>{"ON POINTER |NULL handler",
                                                              "ON POINTER |", "BOOL IS FALSE|"}));
}

}  // namespace
