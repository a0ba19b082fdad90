// Reads the text of a scene into its values in one pass, refusing at once
// what a scene's text must not hold: text that is not JSON, a NUL byte,
// invalid UTF-8 (in the text or through an escape), a number beyond double
// range, a key given twice in one object, nesting deeper than
// kMaxSceneDepth. It accepts and refuses exactly what the exact parser
// (SceneText.h) does; that one, slower, is asked only when the text is
// refused, to place the fault at its line and column with its message.
#ifndef SceneReader_h
#define SceneReader_h

#include "SceneValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace kevhost {

// The values, or a SceneError of the scene named `scene` placed by the exact parser.
std::unique_ptr<SceneTape> ReadSceneValues(std::string_view text, SceneStrings& strings,
                                           const std::string& scene);

// How a text is read: the elements of an array of the root object that
// opens with at least `partedFrom` bytes of text after it are read in parts
// by up to `threads` threads at once (0: one a processor, at most four).
// The values and faults are the same whichever way.
struct ReadingOptions {
  size_t partedFrom = size_t(4) << 20;
  unsigned threads = 0;
};

// The values, or null when the text is refused (the fault unplaced).
std::unique_ptr<SceneTape> TryReadSceneValues(std::string_view text, SceneStrings& strings,
                                              const ReadingOptions& options = {});

}  // namespace kevhost

#endif
