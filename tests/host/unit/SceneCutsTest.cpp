// The reducer's cuts: a chunk of objects takes what names them with it, at
// any depth of naming, and nothing else; a cut inside an element removes
// one member or entry, in the order of the text, and leaves an element's id
// and what a request asks; values change toward 0 and 1, ids to the first
// short name no string holds, strings to their first half, cut where a
// character begins. And the layout the reducer writes.
#include "SceneCuts.h"

#include <gtest/gtest.h>

#include <functional>

namespace kevhost {
namespace {

// Two views, a text in the first, and a view related to the text; a request of each view.
const char* const kViews = R"({
  "objects": [{"id": "v1", "type": "QORTPSView"},
              {"id": "note", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "v1"}}},
              {"id": "v2", "type": "QORTPSView"},
              {"id": "v3", "type": "QORTPSView", "data": {"QORIKEVView": {"related": "note"}}}],
  "requests": [{"object": "v1", "interface": "I", "operation": "O"},
               {"object": "v2", "interface": "I", "operation": "O", "args": {"flags": 1}}]})";

struct CutCase {
  const char* what;
  std::function<std::unique_ptr<Cut>()> cut;
  const char* scene;
  size_t count;  // the candidates the cut makes of it
  size_t n;      // the one made
  const char* made;
};

const CutCase kCases[] = {
    {"a view takes its text, the view related to the text and its request",
     [] { return ChunksCut("objects", 1); }, kViews, 4, 0,
     R"({"objects": [{"id": "v2", "type": "QORTPSView"}],
         "requests": [{"object": "v2", "interface": "I", "operation": "O", "args": {"flags": 1}}]})"},
    {"a chunk that nothing names goes alone", [] { return ChunksCut("objects", 3); }, kViews, 2, 1,
     R"({"objects": [{"id": "v1", "type": "QORTPSView"},
                     {"id": "note", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "v1"}}},
                     {"id": "v2", "type": "QORTPSView"}],
         "requests": [{"object": "v1", "interface": "I", "operation": "O"},
                      {"object": "v2", "interface": "I", "operation": "O", "args": {"flags": 1}}]})"},
    {"a request names nothing that names it", [] { return ChunksCut("requests", 1); }, kViews, 2, 0,
     R"({"objects": [{"id": "v1", "type": "QORTPSView"},
                     {"id": "note", "type": "QORTPSText", "data": {"QORIDrwEltInView": {"view": "v1"}}},
                     {"id": "v2", "type": "QORTPSView"},
                     {"id": "v3", "type": "QORTPSView", "data": {"QORIKEVView": {"related": "note"}}}],
         "requests": [{"object": "v2", "interface": "I", "operation": "O", "args": {"flags": 1}}]})"},
    {"inside: ids and requests' names stay, members and entries in the order of the text",
     [] { return InsideCut(); },
     R"({"sheet": {"size": [1, 2]}, "objects": [{"id": "a", "lacks": ["X"]}],
         "requests": [{"object": "a", "interface": "I", "operation": "O", "args": {"flags": 1}}]})",
     7, 4,
     R"({"sheet": {"size": [1, 2]}, "objects": [{"id": "a", "lacks": []}],
         "requests": [{"object": "a", "interface": "I", "operation": "O", "args": {"flags": 1}}]})"},
    {"numbers to 1 leave 0 and 1", [] { return NumbersCut(1); },
     R"({"sheet": {"size": [0, 1, 2.5, 7]}})", 2, 1, R"({"sheet": {"size": [0, 1, 2.5, 1]}})"},
    {"ids to the first short name no string holds", [] { return IdsCut(); },
     R"({"objects": [{"id": "b", "type": "a"}, {"id": "view", "type": "T"}],
         "requests": [{"object": "view", "interface": "I", "operation": "O"}]})",
     1, 0,
     R"({"objects": [{"id": "b", "type": "a"}, {"id": "c", "type": "T"}],
         "requests": [{"object": "c", "interface": "I", "operation": "O"}]})"},
    {"strings halved where a character begins, known names and ids left",
     [] { return StringsCut(false); },
     R"({"objects": [{"id": "view", "type": "QORTPSView", "data": {"QORIAlias": {"alias": "aéb"}}}]})",
     1, 0,
     R"({"objects": [{"id": "view", "type": "QORTPSView", "data": {"QORIAlias": {"alias": "a"}}}]})"},
};

TEST(SceneCuts, EachCutMakesItsCandidates) {
  for (const CutCase& c : kCases) {
    const SceneDocument scene = SceneDocument::Read(c.scene, "scene");
    const std::unique_ptr<Cut> cut = c.cut();
    EXPECT_EQ(cut->Count(scene), c.count) << c.what;
    EXPECT_EQ(cut->Make(scene, c.n), Json::parse(c.made)) << c.what;
  }
}

TEST(SceneCuts, TheSceneIsLaidOutAnElementALine) {
  const SceneDocument scene =
      SceneDocument::Read(R"({"sheet": {"size": [1, 2]}, "objects": [{"id": "a"}, {"id": "b"}],
                              "tooltips": []})",
                          "scene");
  EXPECT_EQ(LaidOutScene(scene.Root()),
            "{\n  \"sheet\": {\"size\":[1,2]},\n  \"objects\": [\n    {\"id\":\"a\"},\n    "
            "{\"id\":\"b\"}\n  ],\n  \"tooltips\": []\n}\n");
  EXPECT_EQ(LaidOutScene(Json::object()), "{}\n");
}

}  // namespace
}  // namespace kevhost
