// Turns the text of a scene into a JSON document, refusing what the JSON
// parser would take silently: keys given twice, nesting without bound.
#ifndef SceneText_h
#define SceneText_h

#include <nlohmann/json.hpp>

#include <string_view>

namespace kevhost {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a scene may use.
constexpr int kMaxSceneDepth = 32;

// The document, or a SceneError placed at a line and column.
Json ParseSceneText(std::string_view text);

}  // namespace kevhost

#endif
