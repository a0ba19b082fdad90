// The values a scene's text was read into, from one of them on, as text
// that two readings can be compared by: each value with its key; a
// container's members or elements through their next-sibling links, with a
// mark where they do not end where the container does.
#ifndef TapeText_h
#define TapeText_h

#include "SceneValues.h"

#include <string>

namespace kevtest {

inline void AppendTapeText(const kevhost::SceneTape& tape, uint32_t index, std::string& out) {
  using kevhost::ValueType;
  const kevhost::SceneValue& v = tape.At(index);
  if (v.key) out.append(tape.Strings().KeyText(v.key)).append(":");
  switch (v.type) {
    case ValueType::String:
      out.append("\"").append(tape.Strings().Text(v.payload)).append("\"");
      break;
    case ValueType::Object:
    case ValueType::Array: {
      out += v.type == ValueType::Object ? '{' : '[';
      uint32_t child = index + 1;
      for (uint32_t n = 0; n < tape.Count(index); ++n, child = tape.End(child)) {
        AppendTapeText(tape, child, out);
        out += ',';
      }
      if (child != tape.Beyond(index) && child != tape.End(index)) out += "(ends astray)";
      out += v.type == ValueType::Object ? '}' : ']';
      break;
    }
    default:
      out += std::to_string(static_cast<int>(v.type)) + "/" + std::to_string(v.flag) + "/" +
             std::to_string(v.payload);
  }
}

inline std::string TapeText(const kevhost::SceneTape& tape) {
  std::string out;
  AppendTapeText(tape, 0, out);
  return out;
}

}  // namespace kevtest

#endif
