// A scene bound is a scene checked: every fault of its model data and of
// its requests' arguments is found as it is bound, with its place, and no
// object of the stand-in is made for it; what `kevhost check` does is bind.
// The world is then built from the bound scene alone.
#include "Binding.h"
#include "Failure.h"
#include "QORStandInChecks.h"
#include "QORTPSViewModel.h"
#include "Scene.h"
#include "World.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace kevhost {
namespace {

// Two views and a text whose view is the first, with requests of both kinds of argument.
std::string SceneWith(const std::string& viewData, const std::string& args) {
  return R"({"objects": [
      {"id": "v", "type": "QORTPSView", "data": {"QORITPSView": )" +
         viewData + R"(}},
      {"id": "w", "type": "QORTPSView"},
      {"id": "t", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "v"}}}],
    "requests": [
      {"object": "v", "interface": "QORIDbsContextSpecific", "operation": "ComputeViewBox",
       "args": )" +
         args + R"(},
      {"object": "v", "interface": "QORIDbsViewsOfComponent", "operation": "GetSubViews",
       "args": {"views": ["w", null], "option": 2}}]})";
}

const std::string kGoodData = R"({"low": [0, 0], "high": [2, 1], "content": ["t", null]})";
const std::string kGoodArgs = R"({"flags": 1, "path": ["v", "w"], "box": [0, 1, 0, 1]})";

struct BadCase {
  const char* what;
  std::string text;
  const char* place;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// "a model value of the wrong type": "AModelValueOfTheWrongType".
std::string CaseName(const testing::TestParamInfo<BadCase>& info) {
  std::string name;
  bool start = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (*c != ' ') name += start ? static_cast<char>(std::toupper(*c)) : *c;
    start = *c == ' ';
  }
  return name;
}

class BindingFaults : public testing::TestWithParam<BadCase> {};

TEST_P(BindingFaults, AreFoundAsTheSceneIsBoundWithNoObjectMade) {
  ASSERT_TRUE(QORStandIn::ChecksBuilt()) << "the stand-in counts the objects it makes";
  const BadCase& c = GetParam();
  const size_t made = QORStandIn::ObjectsMade();
  try {
    Bind(LoadScene(c.text, "scene"));
    FAIL() << c.what << ": bound without a fault";
  } catch (const Failure& f) {
    EXPECT_EQ(f.Place(), c.place) << c.what;
    EXPECT_EQ(f.Message(), c.message) << c.what;
  }
  EXPECT_EQ(QORStandIn::ObjectsMade(), made) << c.what << ": objects made to check the scene";
}

INSTANTIATE_TEST_SUITE_P(
    ModelDataAndArguments, BindingFaults,
    testing::Values(
        BadCase{"a model value of the wrong type",
                SceneWith(R"({"low": [0, "x"], "high": [2, 1]})", kGoodArgs),
                "objects[0].data.QORITPSView.low[1]", "expected a number, found string"},
        BadCase{"model data naming no object", SceneWith(R"({"content": ["u"]})", kGoodArgs),
                "objects[0].data.QORITPSView.content[0]", "no object \"u\" in the scene"},
        BadCase{"an argument of the wrong type",
                SceneWith(kGoodData, R"({"flags": 1, "box": [0, 1, 0, "x"]})"),
                "requests[0].args.box[3]", "expected a number, found string"},
        BadCase{"an argument naming no object", SceneWith(kGoodData, R"({"path": ["v", "u"]})"),
                "requests[0].args.path[1]", "no object \"u\" in the scene"},
        BadCase{"an argument the operation does not take", SceneWith(kGoodData, R"({"option": 1})"),
                "requests[0].args.option", "unknown argument \"option\" of ComputeViewBox"}),
    CaseName);

// The arguments and the model data as bound are what the world and the
// requests see: the world's objects hold the handles the data names.
TEST(Binding, BuildsTheWorldFromTheBoundSceneAlone) {
  BoundScene bound = Bind(LoadScene(SceneWith(kGoodData, kGoodArgs), "scene"));
  ASSERT_EQ(bound.args.size(), 2u);
  ASSERT_TRUE(bound.args[0] && bound.args[1]);
  const size_t made = QORStandIn::ObjectsMade();
  {
    const World world(bound, false);
    EXPECT_GT(QORStandIn::ObjectsMade(), made);
    const QORTPSViewModel* view = QORModelOf(world.Find("v"))->FindData<QORTPSViewModel>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->high.GetX(), 2);
    ASSERT_EQ(view->content.size(), 2u);
    EXPECT_EQ(view->content[0].get(), world.Find("t"));
    EXPECT_EQ(view->content[1].get(), nullptr);
  }
  // Its data went to that world: another is refused, not built on nothing.
  const size_t before = QORStandIn::ObjectsMade();
  EXPECT_THROW(World(bound, false), Failure);
  EXPECT_EQ(QORStandIn::ObjectsMade(), before);
  EXPECT_TRUE(QORStandIn::AuditClean()) << QORStandIn::AuditTable();
}

// Requests that give their row the same arguments as the one before share
// them, read once; any difference, a number's or a name's, is read anew.
TEST(Binding, SharesArgumentsGivenAlikeOnly) {
  std::string requests;
  for (const char* args : {R"({"views": ["v"], "option": 1})", R"({"views": ["v"], "option": 1})",
                           R"({"views": ["v"], "option": 2})", R"({"views": ["w"], "option": 2})",
                           R"({"views": ["w"], "option": 2})"})
    requests += std::string(requests.empty() ? "" : ",") +
                R"({"object": "v", "interface": "QORIDbsViewsOfComponent",
                    "operation": "GetSubViews", "args": )" +
                args + "}";
  const BoundScene bound = Bind(LoadScene(
      R"({"objects": [{"id": "v", "type": "QORTPSView"}, {"id": "w", "type": "QORTPSView"}],
          "requests": [)" +
          requests + "]}",
      "scene"));
  ASSERT_EQ(bound.args.size(), 5u);
  EXPECT_EQ(bound.args[0], bound.args[1]);
  EXPECT_NE(bound.args[1], bound.args[2]);
  EXPECT_NE(bound.args[2], bound.args[3]);
  EXPECT_EQ(bound.args[3], bound.args[4]);
}

}  // namespace
}  // namespace kevhost
