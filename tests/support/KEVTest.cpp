#include "KEVTest.h"
#include "QORStandInChecks.h"

#include <regex>

namespace kevtest {

std::vector<Report> ParseReports(const std::vector<std::string>& lines) {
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
  std::vector<std::string> lines = QORStandIn::ErrorLog();
  lines.insert(lines.end(), QORStandIn::AbendLog().begin(), QORStandIn::AbendLog().end());
  return ParseReports(lines);
}

std::vector<std::string> ReportKinds() {
  std::vector<std::string> kinds;
  for (const Report& r : Reports()) kinds.push_back(r.kind + "|" + r.detail);
  return kinds;
}

std::string SourceFileOf(const std::string& className) {
  return "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\" + className;
}

ModelRef Make(const char* lateType, const char* id) {
  return ModelRef(QORModelObject::Create(lateType, id));
}

int RefsOf(const QORBaseUnknown* object) {
  const_cast<QORBaseUnknown*>(object)->AddRef();
  return static_cast<int>(const_cast<QORBaseUnknown*>(object)->Release());
}

void KEVTest::SetUp() {
  QORStandIn::ResetWorld();
  QORStandIn::FaultDisarm();
  QORStandIn::SetQuarantine(true);
  ASSERT_TRUE(QORStandIn::AuditClean()) << "alive before the test:\n" << QORStandIn::AuditTable();
}

void KEVTest::TearDown() {
  QORStandIn::FaultDisarm();
  QORStandIn::ResetWorld();
  EXPECT_TRUE(QORStandIn::AuditClean()) << "left alive by the test:\n"
                                        << QORStandIn::AuditTable();
  QORStandIn::SetQuarantine(false);
}

}  // namespace kevtest
