#include "Text.h"

namespace kevhost {

std::string Pad(std::string text, size_t width, Align align) {
  if (text.size() >= width) return text;
  const std::string padding(width - text.size(), ' ');
  return align == Align::Left ? text + padding : padding + text;
}

void Pass(std::string& text, const TextSink& sink, bool all) {
  constexpr size_t kBlock = size_t(1) << 20;
  if (text.empty() || (!all && text.size() < kBlock)) return;
  sink(text);
  text.clear();
}

TextSink Into(std::string& text) {
  return [&text](std::string_view part) { text += part; };
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Lines stay lines; XML has no place for other control characters,
      // which JSON strings may hold and which Printable shows escaped.
      default:
        out += static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' ? '?' : c;
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string Count(size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace kevhost
