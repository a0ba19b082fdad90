// Places in a scene's text, as a fault's message gives them: the reader's
// fault at its offset, a value's fault at the value its path names.
#ifndef SceneText_h
#define SceneText_h

#include "Json.h"

#include <string>
#include <string_view>

namespace kevhost {

// "LINE:COLUMN" of the byte at `offset` of the text, the column counting
// characters, from 1: the place of a fault the reader found.
std::string PlaceInText(std::string_view text, size_t offset);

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
