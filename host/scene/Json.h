// JSON as the host reads and writes it: a document whose objects keep their
// members in the order written, and the one writer of JSON text.
#ifndef Json_h
#define Json_h

#include <nlohmann/json.hpp>

#include <string>

namespace kevhost {

using Json = nlohmann::ordered_json;

// A value on one line. Text the module handed back, or a scene held, need
// not be valid UTF-8: each bad byte is written as U+FFFD, so that the
// output stays valid. Any of the library's JSON types may be written.
template <class AnyJson = Json>
std::string JsonText(const AnyJson& value) {
  return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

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

// A string appended as JsonText writes it: at once when it holds only
// printable ASCII that needs no escape, else through JsonText.
void AppendJsonString(std::string& text, const std::string& value);

}  // namespace kevhost

#endif
