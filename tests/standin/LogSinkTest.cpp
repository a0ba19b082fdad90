// The stand-in's log sink: while one is set, the error and fatal logs go to it
// and nothing is captured; clearing it or resetting the world brings the
// capture back.
#include "KEVTest.h"
#include "QORSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using kevtest::KEVTest;
using QORStandIn::LogKind;

std::vector<std::pair<LogKind, std::string>> g_received;
void Keep(LogKind kind, const char* message) { g_received.emplace_back(kind, message); }

class LogSink : public KEVTest {
 protected:
  // The messages here are the test's own, not the module's reports.
  bool ReportsComeFromTheModule() const override { return false; }
  void SetUp() override {
    KEVTest::SetUp();
    g_received.clear();
  }
};

TEST_F(LogSink, TakesBothLogsInsteadOfTheCapture) {
  QORStandIn::SetLogSink(&Keep);
  QORSysLogError("an error");
  QORSysLogAbend("a fatal");
  QORSysLogError(nullptr);
  EXPECT_EQ(g_received,
            (std::vector<std::pair<LogKind, std::string>>{
                {LogKind::Error, "an error"}, {LogKind::Abend, "a fatal"}, {LogKind::Error, ""}}));
  EXPECT_TRUE(QORStandIn::ErrorLog().empty());
  EXPECT_TRUE(QORStandIn::AbendLog().empty());
}

TEST_F(LogSink, ClearingItOrResettingTheWorldCapturesAgain) {
  QORStandIn::SetLogSink(&Keep);
  QORStandIn::SetLogSink(nullptr);
  QORSysLogError("captured");
  EXPECT_EQ(QORStandIn::ErrorLog(), std::vector<std::string>{"captured"});
  QORStandIn::SetLogSink(&Keep);
  QORStandIn::ResetWorld();
  QORSysLogAbend("captured after the reset");
  EXPECT_TRUE(g_received.empty());
  EXPECT_EQ(QORStandIn::AbendLog(), std::vector<std::string>{"captured after the reset"});
}

}  // namespace
