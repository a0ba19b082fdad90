// The world's digest: two processes forked from the same start that go
// through the same history have the same digest, whatever else their heaps
// went through; a reference left behind, a model value changed, an effect,
// a log line or a selection more changes it, each in its own part; and it
// is kept up to date with every kind of change.
#include "KEVTest.h"
#include "QORCheckableModel.h"
#include "QORIAlias.h"
#include "QORMath.h"
#include "QORPathElement.h"
#include "QORStandInChecks.h"
#include "QORStandInEffects.h"
#include "QORStandInSession.h"
#include "QORSystem.h"
#include "QORViewTextModel.h"
#include "System.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace kevtest;
using QORStandIn::WorldDigest;

// The digest that a child forked from here reaches after `history`.
WorldDigest DigestAfter(const std::function<void()>& history) {
  const std::optional<std::string> answer = InForkedChild([&] {
    history();
    const WorldDigest digest = QORStandIn::DigestWorld();
    return std::string(reinterpret_cast<const char*>(&digest), sizeof digest);
  });
  WorldDigest digest;
  EXPECT_TRUE(answer && answer->size() == sizeof digest);
  if (answer && answer->size() == sizeof digest)
    std::memcpy(&digest, answer->data(), sizeof digest);
  return digest;
}

// The parts in which two digests differ, as a word per part.
std::string PartsDiffering(const WorldDigest& a, const WorldDigest& b) {
  std::string parts;
  const auto part = [&parts](const char* name, uint64_t x, uint64_t y) {
    if (x != y) parts += std::string(parts.empty() ? "" : " ") + name;
  };
  part("objects", a.objects, b.objects);
  part("model", a.model, b.model);
  part("session", a.session, b.session);
  part("logs", a.logs, b.logs);
  part("effects", a.effects, b.effects);
  return parts;
}

class WorldDigestTest : public KEVTest {
 protected:
  bool ReportsComeFromTheModule() const override { return false; }

  void SetUp() override {
    KEVTest::SetUp();
    _view = Make("QORTPSView", "view-1");
    _view->Data<QORViewTextModel>().hasViewText = S_OK;
    if (!ForksProcesses()) GTEST_SKIP() << "the digest is compared across forked processes";
  }
  void TearDown() override {
    _view.Reset(nullptr);
    KEVTest::TearDown();
  }

  // What the platform does to the view when the module renames it.
  void Rename(const char* name) {
    void* alias = nullptr;
    ASSERT_EQ(_view->QueryInterface(IID_QORIAlias, &alias), S_OK);
    static_cast<QORIAlias*>(alias)->SetAliasName(QORUnicodeString(name));
    static_cast<QORIAlias*>(alias)->Release();
  }

  // What each child goes through: a renaming, and a component made that it
  // keeps (the child ends without letting its world go).
  void History() {
    Rename("A");
    QORModelObject::Create("QORTPSText", "text-1");
  }

  ModelRef _view;
};

TEST_F(WorldDigestTest, IsTheSameAfterTheSameHistoryWhateverTheHeapWentThrough) {
  const WorldDigest first = DigestAfter([&] { History(); });
  const WorldDigest second = DigestAfter([&] {
    // Other addresses for everything made from here on.
    static std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 1; i < 200; ++i) kept.emplace_back(new char[static_cast<size_t>(i) * 24]);
    QORModelObject* other = QORModelObject::Create("QORTPSView", "gone");
    other->Release();
    History();
  });
  EXPECT_EQ(PartsDiffering(first, second), "");
  EXPECT_TRUE(first == second);
}

TEST_F(WorldDigestTest, LeavesOutWhatTheChecksRecordOfTheirOwn) {
  const WorldDigest plain = DigestAfter([&] { History(); });
  const WorldDigest counted = DigestAfter([&] {
    QORStandIn::FaultRecord();
    History();
    QORStandIn::FaultDisarm();
  });
  EXPECT_EQ(PartsDiffering(plain, counted), "");
}

TEST_F(WorldDigestTest, TellsEachChangeInItsOwnPart) {
  struct Case {
    const char* what;
    std::function<void()> more;
    const char* parts;
  };
  const Case cases[] = {
      {"a reference left behind", [this] { _view->AddRef(); }, "objects model"},
      {"a plane left alive", [] { new QORMathPlane; }, "objects"},
      {"a model value changed through the platform", [this] { Rename("B"); }, "model effects"},
      {"a view text hidden, which no effect records",
       [this] { _view->Data<QORViewTextModel>().shown = false; }, "model"},
      {"a kind of data made on first use", [this] { _view->Data<QORCheckableModel>(); }, "model"},
      {"an extra effect", [] { QORStandIn::RecordEffect("QORCommandHeader::StartCommand", "x"); },
       "effects"},
      {"a log line not read yet", [] { QORSysLogError("late"); }, "logs"},
      {"an object selected",
       [this] {
         QORPathElement* path = new QORPathElement(_view);
         QORStandIn::CurrentSelection().AddElement(path, 0);
         path->Release();
       },
       "objects model session"},
  };
  const WorldDigest same = DigestAfter([&] { History(); });
  for (const Case& c : cases) {
    const WorldDigest changed = DigestAfter([&] {
      History();
      c.more();
    });
    EXPECT_EQ(PartsDiffering(same, changed), c.parts) << c.what;
    // The effects log is only written: a world that differs in it alone
    // answers later calls as the other does.
    EXPECT_EQ(same.AnswersAlike(changed), std::string(c.parts) == "effects") << c.what;
  }
}

// The digest folds again only what changed since the last one: after each
// kind of change it is the one folded from every live object, every log
// entry, effect and geometry value, and differs from the one before the
// change. The cases follow one another in one world: a list emptied and
// filled again as long as it was, or a geometry value let go and another
// made at its place, leave what a digest that kept too much would miss.
TEST_F(WorldDigestTest, KeepsUpWithEveryKindOfChange) {
  ModelRef other = Make("QORTPSView", "view-2");
  QORMathPlane* plane = nullptr;
  QORMathPoint* point = nullptr;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a log line", [] { QORSysLogError("first"); }},
      {"the logs emptied and another line as long logged",
       [] {
         QORStandIn::ClearLogs();
         QORSysLogError("other");
       }},
      {"a fatal log line", [] { QORSysLogAbend("fatal"); }},
      {"a short assertion", [] { __OmyAssertionFailed("file.cpp", 1); }},
      {"the logs emptied", [] { QORStandIn::ClearLogs(); }},
      {"an effect", [] { QORStandIn::RecordEffect("QORCommandHeader::StartCommand", "a"); }},
      {"the effects emptied and another as long recorded",
       [] {
         QORStandIn::ClearEffects();
         QORStandIn::RecordEffect("QORCommandHeader::StartCommand", "b");
       }},
      {"the effects emptied", [] { QORStandIn::ClearEffects(); }},
      {"a plane made", [&] { plane = new QORMathPlane; }},
      {"the plane let go and a point made",
       [&] {
         delete plane;
         point = new QORMathPoint;
       }},
      {"the point let go", [&] { delete point; }},
      {"a reference taken", [&] { other->AddRef(); }},
      {"a reference given back", [&] { other->Release(); }},
      {"a component made", [] { QORModelObject::Create("QORTPSText", "text-2"); }},
      {"a plain object made", [] { new QORPathElement(nullptr); }},
      {"a component let go", [&] { other.Reset(nullptr); }},
      {"a model value changed through the platform", [this] { Rename("C"); }},
      {"data changed through a found slot",
       [this] { _view->FindData<QORViewTextModel>()->shown = false; }},
      {"a kind of data made on first use", [this] { _view->Data<QORCheckableModel>(); }},
      {"an interface denied", [this] { _view->Withhold(IID_QORIAlias); }},
      {"an interface granted again", [this] { _view->Grant(IID_QORIAlias); }},
  };
  const std::optional<std::string> failures = InForkedChild([&] {
    std::string failed;
    for (const Case& c : cases) {
      const WorldDigest before = QORStandIn::DigestWorld();
      c.change();
      const WorldDigest kept = QORStandIn::DigestWorld();
      if (kept != QORStandIn::DigestWorldAfresh() || kept == before)
        failed += std::string(c.what) + "; ";
    }
    return failed;
  });
  EXPECT_EQ(failures, std::optional<std::string>(""));
}

// Objects are told by their class and reference count; the model's
// components by their ids as well.
TEST_F(WorldDigestTest, TellsWhichComponentHoldsAReference) {
  ModelRef other = Make("QORTPSView", "view-2");
  const WorldDigest first = DigestAfter([&] { _view->AddRef(); });
  const WorldDigest second = DigestAfter([&] { other->AddRef(); });
  EXPECT_EQ(PartsDiffering(first, second), "model");
}

}  // namespace
