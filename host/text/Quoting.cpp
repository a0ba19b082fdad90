#include "Quoting.h"

namespace kevhost {

std::string Cut(const std::string& text) {
  if (text.size() <= kEchoLimit) return text;
  size_t end = kEchoLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...(" + std::to_string(text.size()) + " bytes)";
}

std::string Quoted(const std::string& text) { return "\"" + Cut(text) + "\""; }

}  // namespace kevhost
