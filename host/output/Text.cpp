/*
 * Builds the printers' text: padding, escaping, and handing blocks to a sink. The functions that
 * append work on the end of a string the caller owns, from a start position where needed, which
 * saves a string per cell. Text that is already plain skips Printable.
 */
#include "Text.h"

#include "SceneError.h"

#include <algorithm>
#include <charconv>

namespace kevhost {
namespace {

// What Printable leaves as it is.
bool Plain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

void PadFrom(std::string& text, size_t start, size_t width) {
  // Text wider than the column stays whole; nothing is cut.
  if (text.size() < start + width) text.append(start + width - text.size(), ' ');
}

void ShowFrom(std::string& text, size_t start) {
  // start must not lie beyond the end of the text, or substr throws.
  if (Plain(std::string_view(text).substr(start))) return;
  const std::string shown = Printable(text.substr(start));
  text.replace(start, std::string::npos, shown);
}

void AppendShown(std::string& text, const std::string& part) {
  if (Plain(part))
    text += part;
  else
    text += Printable(part);
}

size_t ShownSize(const std::string& part) {
  return Plain(part) ? part.size() : Printable(part).size();
}

void AppendNumber(std::string& text, size_t value) {
  // A 64-bit number has at most 20 digits, so to_chars has room enough in 24.
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string Pad(std::string text, size_t width, Align align) {
  if (text.size() >= width) return text;
  const std::string padding(width - text.size(), ' ');
  return align == Align::Left ? text + padding : padding + text;
}

void Pass(std::string& text, const TextSink& sink, bool all) {
  // 1 << 20 is 1,048,576 bytes; below that the text stays and grows unless `all` is set.
  constexpr size_t kBlock = size_t(1) << 20;
  if (text.empty() || (!all && text.size() < kBlock)) return;
  sink(text);
  text.clear();
}

TextSink Into(std::string& text) {
  // The lambda keeps a reference, so the string must outlive the sink.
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
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would count as below
        // 0x20 and become question marks.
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
