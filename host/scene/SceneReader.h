// Reads the text of a scene into its values in one pass (SceneGrammar.h),
// refusing at its first fault what a scene's text must not hold: text that
// is not JSON, a NUL byte, invalid UTF-8 (in the text or through an
// escape), a number beyond double range, a key given twice in one object,
// nesting deeper than kMaxSceneDepth, more values than MaxValues. The
// fault is told as a kind and an offset, which the host words and places.
#ifndef SceneReader_h
#define SceneReader_h

#include "ReadFault.h"
#include "SceneValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace kevhost {

// The values, or a SceneError of the scene named `scene` at the fault's line and column.
std::unique_ptr<SceneTape> ReadSceneValues(std::string_view text, SceneStrings& strings,
                                           const std::string& scene);

// How a text is read: the elements of an array of the root that opens
// with at least `partedFrom` bytes of text after it are read in parts by
// up to `threads` threads at once (0: one a processor, at most four). The
// values and faults are the same whichever way.
struct ReadingOptions {
  size_t partedFrom = size_t(4) << 20;
  unsigned threads = 0;
};

struct ValuesRead {
  std::unique_ptr<SceneTape> tape;  // null when the text is refused
  ReadFault fault;
  unsigned partsGuessed = 0, partsKept = 0;  // in the arrays read in parts
};

ValuesRead ReadValues(std::string_view text, SceneStrings& strings,
                      const ReadingOptions& options = {});

}  // namespace kevhost

#endif
