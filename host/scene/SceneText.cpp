#include "SceneText.h"

#include "SceneError.h"

#include <set>
#include <string>
#include <vector>

namespace kevhost {
namespace {

std::string LineColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;  // columns count characters, not the bytes of one
    }
  }
  return TextPlace(line, column);
}

// The parser's message quotes the token it last read ("last read: '...'"),
// which may be as long as the text.
std::string WithTokenCut(const std::string& message) {
  const std::string lead = "last read: '";
  const size_t start = message.find(lead), end = message.rfind('\'');
  if (start == std::string::npos || end < start + lead.size()) return message;
  const size_t from = start + lead.size();
  return message.substr(0, from) + Cut(message.substr(from, end - from)) + message.substr(end);
}

// What the parser would accept but a scene must not hold: nesting deeper than
// kMaxSceneDepth (checked before the parser recurses into it), a key given
// twice in one object (the parser keeps the last one without a word), and a
// NUL byte, which no JSON text holds and after which the parser would see
// the end of the text. Text that is not JSON otherwise passes here and is
// left to the parser to place.
class StructureScan {
 public:
  StructureScan(std::string_view text, const std::string& scene) : _text(text), _scene(scene) {}

  void Run() {
    for (size_t i = 0; i < _text.size(); ++i) {
      const char c = _text[i];
      if (c == '\0') throw SceneError(_scene, LineColumn(_text, i), "malformed JSON: a NUL byte");
      if (c == '"') {
        i = String(i);
      } else if (c == '{' || c == '[') {
        Open(i, c == '{');
      } else if ((c == '}' || c == ']') && !_frames.empty()) {
        _frames.pop_back();
      } else if (c == ',' && !_frames.empty()) {
        _frames.back().expectKey = _frames.back().isObject;
      }
    }
  }

 private:
  struct Frame {
    bool isObject;
    bool expectKey;
    std::set<std::string> keys;
  };

  void Open(size_t at, bool isObject) {
    if (static_cast<int>(_frames.size()) >= kMaxSceneDepth)
      throw SceneError(_scene, LineColumn(_text, at),
                       "nesting deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    _frames.push_back({isObject, isObject, {}});
  }

  // Skips the string opening at `start`; answers the offset of its closing quote.
  size_t String(size_t start) {
    size_t i = start + 1;
    while (i < _text.size() && _text[i] != '"') {
      if (_text[i] == '\0')
        throw SceneError(_scene, LineColumn(_text, i), "malformed JSON: a NUL byte");
      i += _text[i] == '\\' ? 2 : 1;
    }
    if (i >= _text.size()) return _text.size();
    if (!_frames.empty() && _frames.back().isObject && _frames.back().expectKey) {
      _frames.back().expectKey = false;
      Key(start, i);
    }
    return i;
  }

  void Key(size_t start, size_t end) {
    std::string key;
    try {
      key = Json::parse(_text.substr(start, end - start + 1)).get<std::string>();
    } catch (const Json::exception&) {
      return;  // a malformed key is the parser's to report
    }
    if (!_frames.back().keys.insert(key).second)
      throw SceneError(_scene, LineColumn(_text, start),
                       "key " + Quoted(key) + " given twice in one object");
  }

  std::string_view _text;
  const std::string& _scene;
  std::vector<Frame> _frames;
};

// Takes the parser's events and keeps nothing: only its faults matter here.
struct Faults {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(Json::binary_t&) { return true; }
  bool start_object(size_t) { return true; }
  bool key(std::string&) { return true; }
  bool end_object() { return true; }
  bool start_array(size_t) { return true; }
  bool end_array() { return true; }
  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception& e) {
    throw e;
  }
};

}  // namespace

void PlaceTextFault(std::string_view text, const std::string& scene) {
  StructureScan(text, scene).Run();
  Faults faults;
  try {
    Json::sax_parse(text.begin(), text.end(), &faults);
  } catch (const Json::parse_error& e) {
    // The place is given in characters here, as an editor counts them.
    throw SceneError(scene, LineColumn(text, e.byte ? e.byte - 1 : 0),
                     "malformed JSON: " + WithTokenCut(ParserWords(e.what())));
  } catch (const Json::out_of_range& e) {
    // A number beyond double range (1e999): the parser names the text, not its place.
    const std::string what = e.what();
    const size_t open = what.find('\''), close = what.rfind('\'');
    const std::string number = open < close ? what.substr(open + 1, close - open - 1) : "";
    const size_t at = number.empty() ? std::string_view::npos : text.find(number);
    throw SceneError(scene, LineColumn(text, at == std::string_view::npos ? 0 : at),
                     "non-finite number " + number + " (beyond double range)");
  }
}

}  // namespace kevhost
