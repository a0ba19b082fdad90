// The exact parser of a scene's text: slower than the reader (SceneReader.h),
// which it is asked after only when the reader refused the text, to say
// where the fault is and what it is, in the words scenes have always been
// refused with. Besides what is not JSON it refuses what the JSON library
// would take silently: keys given twice, nesting without bound, a NUL byte.
#ifndef SceneText_h
#define SceneText_h

#include "Json.h"

#include <string>
#include <string_view>

namespace kevhost {

// Deepest nesting of arrays and objects a scene may use.
constexpr int kMaxSceneDepth = 32;

// Throws the SceneError of the scene named `scene` at the text's first
// fault, placed at its line and column; returns when the text has none.
void PlaceTextFault(std::string_view text, const std::string& scene);

}  // namespace kevhost

#endif
