// JSON as the host reads and writes it: a document whose objects keep their
// members in the order written, and the one writer of JSON text.
#ifndef Json_h
#define Json_h

#include "Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kevhost {

using Json = nlohmann::ordered_json;

// A value on one line, as the host writes JSON everywhere. Text the module
// handed back, or a scene held, need not be valid UTF-8: each bad byte is
// written as U+FFFD, so that the output stays valid. Any of the library's
// JSON types may be written.
std::string JsonText(const Json& value);
template <class AnyJson>
std::string JsonText(const AnyJson& value) {
  return JsonText(Json(value));
}

// A value appended to `text` as JsonText writes it, straight into it:
// numbers, strings and the arrays and objects made of them without a string
// of their own each.
void AppendJson(std::string& text, const Json& value);
// A number as JsonText writes it: an integer's digits; a double with the
// shortest digits that read back as the same double, in the library's
// layout ("1.0", "1e+16", "1e-05"), null when not finite.
void AppendJsonNumber(std::string& text, int64_t value);
void AppendJsonNumber(std::string& text, uint64_t value);
void AppendJsonNumber(std::string& text, double value);

// What the library's parser says is wrong, without the lead it puts before
// it: its exception's name ("[json.exception.parse_error.101] "), and the
// place in its own words ("parse error at line 1, column 2: "), which the
// host says in its own form.
inline std::string ParserWords(std::string what) {
  if (what.rfind("[json.exception.", 0) == 0 && what.find("] ") != std::string::npos)
    what.erase(0, what.find("] ") + 2);
  if (what.rfind("parse error", 0) == 0 && what.find(": ") != std::string::npos)
    what.erase(0, what.find(": ") + 2);
  return what;
}

// A line of JSON Lines that holds no JSON: its number, from 1, the column
// where the parser stopped (from 1; 0 when it did not say) and its words.
struct JsonLinesFault {
  size_t line = 0, column = 0;
  std::string words;
};

// Each value of JSON Lines handed to `take(value, line)`, with its line's
// number (an empty line holds none); the first line that holds no JSON
// ends the reading, and is answered. Any of the library's JSON types.
template <class AnyJson, class Take>
std::optional<JsonLinesFault> ReadJsonLines(std::string_view text, Take&& take) {
  size_t number = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (line.empty()) continue;
    try {
      take(AnyJson::parse(line.begin(), line.end()), number);
    } catch (const typename AnyJson::parse_error& e) {
      const size_t column = Characters(line.substr(0, e.byte ? e.byte - 1 : 0));
      return JsonLinesFault{number, column + 1, ParserWords(e.what())};
    } catch (const typename AnyJson::exception& e) {
      return JsonLinesFault{number, 0, ParserWords(e.what())};
    }
  }
  return std::nullopt;
}

// A single-precision number as every output writes it: the shortest digits
// that read back as the same float ("0.1", where the float widened to a
// double writes 0.10000000149011612); and the number for a document, the
// double those digits read as, which JsonText writes with them.
std::string SingleDigits(float value);
Json SingleJson(float value);

// A string appended as JsonText writes it: at once when it holds only
// printable ASCII that needs no escape, else through the library's writer.
void AppendJsonString(std::string& text, const std::string& value);

}  // namespace kevhost

#endif
