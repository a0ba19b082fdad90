/*
 * Builds the echoed parts of a message; Quoted adds its quotes after Cut, so they fall outside the
 * limit.
 */
#include "Quoting.h"

namespace kevhost {

std::string Cut(const std::string& text) {
  if (text.size() <= kEchoLimit) return text;
  // text[end] is the first byte dropped: a three-byte character starting at 63 makes end step back
  // to 63.
  size_t end = kEchoLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...(" + std::to_string(text.size()) + " bytes)";
}

std::string Quoted(const std::string& text) { return "\"" + Cut(text) + "\""; }

std::string Alternatives(const std::vector<std::string_view>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return text;
}

}  // namespace kevhost
