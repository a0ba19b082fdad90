// Turns the text of a scene into a JSON document, refusing what the JSON
// parser would take silently: keys given twice, nesting without bound.
#ifndef SceneText_h
#define SceneText_h

#include "Json.h"

#include <string>
#include <string_view>

namespace kevhost {

// Deepest nesting of arrays and objects a scene may use.
constexpr int kMaxSceneDepth = 32;

// The document, or a SceneError of the scene named `scene` placed at a line and column.
Json ParseSceneText(std::string_view text, const std::string& scene);

}  // namespace kevhost

#endif
