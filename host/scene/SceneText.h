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

// "LINE:COLUMN" of the value that `path` names in the text, as a fault's
// place gives it ("objects[517].id", "top level"): where its first byte is,
// the column counting characters, from 1. For a member that is not there,
// the place of the object that lacks it; empty when the text does not hold
// the value's first step (a text that changed since it was read). The text
// is walked from its start: for a fault once the scene was read, when the
// values no longer know where they lie.
std::string PlaceOfValue(std::string_view text, const std::string& path);

}  // namespace kevhost

#endif
