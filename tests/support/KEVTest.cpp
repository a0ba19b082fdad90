#include "KEVTest.h"
#include "QORStandInChecks.h"

#include <fstream>
#include <regex>

namespace kevtest {

std::vector<Report> ParseReports(const std::vector<std::string>& lines) {
  // The groups are kind, detail, file and line number, and the newline at the end is required. The
  // number may be padded with spaces, which std::stoi skips.
  static const std::regex format(
      R"(^>> ASSERTION FAILED (.*?): (.*) \[File: (.*):( *\d+)\]\.<<\n$)");
  std::vector<Report> reports;
  for (const std::string& line : lines) {
    std::smatch m;
    if (!std::regex_match(line, m, format)) {
      ADD_FAILURE() << "not an assertion report: " << line;
      continue;
    }
    reports.push_back({m[1], m[2], m[3], std::stoi(m[4]), line});
  }
  return reports;
}

std::vector<Report> Reports() {
  // Error lines come first and fatal lines after them, whatever order they were logged in.
  std::vector<std::string> lines = QORStandIn::ErrorLog();
  lines.insert(lines.end(), QORStandIn::AbendLog().begin(), QORStandIn::AbendLog().end());
  return ParseReports(lines);
}

std::vector<std::string> KindsOf(const std::vector<Report>& reports) {
  std::vector<std::string> kinds;
  for (const Report& r : reports) kinds.push_back(r.kind + "|" + r.detail);
  return kinds;
}

std::vector<std::string> ReportKinds() { return KindsOf(Reports()); }

namespace {
// A constant, not a string object: other sources' statics use it while they start.
constexpr char kSourcePrefix[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\";
// sizeof counts the terminating null, which is no part of the prefix.
constexpr size_t kSourcePrefixLength = sizeof kSourcePrefix - 1;

// Every report made since the seen-lists had these sizes, as file and line.
std::vector<Report> ReportsSince(size_t messages, size_t shortAssertions) {
  // The sizes serve as start indexes, so the lists must not have shrunk since they were taken.
  const auto& seen = QORStandIn::MessagesSeen();
  std::vector<Report> reports = ParseReports(
      std::vector<std::string>(seen.begin() + static_cast<long>(messages), seen.end()));
  const auto& shortSeen = QORStandIn::ShortAssertionsSeen();
  for (size_t i = shortAssertions; i < shortSeen.size(); ++i)
    reports.push_back({"", "", shortSeen[i].file, shortSeen[i].line,
                       shortSeen[i].file + "(" + std::to_string(shortSeen[i].line) + ")"});
  return reports;
}
}  // namespace

std::string SourceFileOf(const std::string& className) {
  return std::string(kSourcePrefix) + className;
}

std::string SiteProblem(const std::string& file, int line) {
  if (file.compare(0, kSourcePrefixLength, kSourcePrefix) != 0)
    return "names no source of the module";
  // The rest of the file field after the prefix is the class name: "QORETPSSetViewsOfComponent"
  // leads to QORETPSSetViewsOfComponent.cpp in the source directory.
  const std::string path =
      std::string(QOR_MODULE_SOURCE_DIR) + "/" + file.substr(kSourcePrefixLength) + ".cpp";
  std::ifstream source(path);
  if (!source) return "names " + path + ", which does not exist";
  std::string text;
  int number = 0;
  while (number < line && std::getline(source, text)) ++number;
  if (number < line)
    return "names line " + std::to_string(line) + " of " + path + ", which has " +
           std::to_string(number);
  static const std::regex site(R"(\b(Report\w*|__OmyAssertionFailed|HereIn)\s*\()");
  if (!std::regex_search(text, site))
    return "names line " + std::to_string(line) + " of " + path +
           ", which neither reports nor "
           "hands a shared step its site: " +
           text;
  return "";
}

ModelRef Make(const char* lateType, const char* id) {
  return ModelRef(QORModelObject::Create(lateType, id));
}

// Release answers the count that remains, so pairing it with AddRef reads the count and leaves it
// as it was. The object must not be null.
int RefsOf(const QORBaseUnknown* object) {
  const_cast<QORBaseUnknown*>(object)->AddRef();
  return static_cast<int>(const_cast<QORBaseUnknown*>(object)->Release());
}

void KEVTest::SetUp() {
  QORStandIn::ResetWorld();
  QORStandIn::FaultDisarm();
  QORStandIn::SetQuarantine(true);
  // A fatal check, so the test body does not run in a world that is already dirty.
  ASSERT_TRUE(QORStandIn::AuditClean()) << "alive before the test:\n" << QORStandIn::AuditTable();
  _messagesBefore = QORStandIn::MessagesSeen().size();
  _shortAssertionsBefore = QORStandIn::ShortAssertionsSeen().size();
}

void KEVTest::TearDown() {
  QORStandIn::FaultDisarm();
  QORStandIn::ResetWorld();
  EXPECT_TRUE(QORStandIn::AuditClean()) << "left alive by the test:\n" << QORStandIn::AuditTable();
  // The quarantine stays on until the audit has been made.
  QORStandIn::SetQuarantine(false);
  if (!ReportsComeFromTheModule()) return;
  for (const Report& r : ReportsSince(_messagesBefore, _shortAssertionsBefore)) {
    const std::string problem = SiteProblem(r.file, r.line);
    EXPECT_TRUE(problem.empty()) << "the report " << r.text << problem;
  }
}

}  // namespace kevtest
