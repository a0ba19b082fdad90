// Test support shared by every test of the module.
//
// KEVTest starts each test in a clean stand-in world with the quarantine on,
// and fails the test when anything is left alive at its end (object,
// reference, plane or point), printing the ledger's per-class table, or when
// a report made during the test, fault sweeps included, does not point at
// its check in the module's sources.
#ifndef KEVTest_h
#define KEVTest_h

#include "QORModel.h"
#include "QORStandIn.h"
#include "QORVar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kevtest {

// One assertion report as the module logged it.
struct Report {
  std::string kind;
  std::string detail;
  std::string file;
  int line = 0;
  std::string text;  // the exact line, newline included
};

// Parses the platform's logged assertion lines; a line that does not parse
// fails the calling test.
std::vector<Report> ParseReports(const std::vector<std::string>& lines);
// Every report made since the logs were last cleared: the error log outside
// development stage, the fatal log in it.
std::vector<Report> Reports();
// The kinds and details of reports, as "kind|detail" strings, for compact expectations.
std::vector<std::string> KindsOf(const std::vector<Report>& reports);
// Those of Reports().
std::vector<std::string> ReportKinds();
// The report that the module's source file for `className` makes, as its file field ends.
std::string SourceFileOf(const std::string& className);

// A reference owned by the test: adopts the one it is given and releases it
// at the end of its scope.
template <class T>
class Owned {
 public:
  Owned() = default;
  explicit Owned(T* p) : _p(p) {}
  Owned(Owned&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  Owned& operator=(Owned&& o) noexcept {
    if (this != &o) Reset(std::exchange(o._p, nullptr));
    return *this;
  }
  ~Owned() { Reset(nullptr); }
  T* get() const { return _p; }
  T* operator->() const { return _p; }
  operator T*() const { return _p; }
  void Reset(T* p) {
    if (_p) _p->Release();
    _p = p;
  }

 private:
  T* _p = nullptr;
};

using ModelRef = Owned<QORModelObject>;

// A new component of the late type, owned by the test.
ModelRef Make(const char* lateType, const char* id = "");

// The component's reference count as the ledger sees it.
int RefsOf(const QORBaseUnknown* object);

// Why the report's file and line name no check of the module: empty when
// the file is one of the module's sources and that line makes a report or
// hands a shared step its report site (HereIn).
std::string SiteProblem(const std::string& file, int line);

class KEVTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Whether every report made during the test is the module's own, and so
  // must point at its check; the tests of the report itself make their own.
  virtual bool ReportsComeFromTheModule() const { return true; }

 private:
  size_t _messagesBefore = 0;
  size_t _shortAssertionsBefore = 0;
};

}  // namespace kevtest

#endif
