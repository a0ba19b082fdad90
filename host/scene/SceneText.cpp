#include "SceneText.h"

#include "SceneError.h"

#include <cstdint>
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
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What the parser would accept but a scene must not hold: nesting deeper than
// kMaxSceneDepth (checked before the parser recurses into it), a key given
// twice in one object (the parser keeps the last one without a word), and a
// NUL byte, which no JSON text holds and after which the parser would see
// the end of the text. Text that is not JSON otherwise passes here and is
// left to the parser to place.
//
// On the way it counts the members of every object and the elements of
// every array, in the order they open, so that the document can be built
// with each container at its final size.
class StructureScan {
 public:
  StructureScan(std::string_view text, const std::string& scene) : _text(text), _scene(scene) {}

  std::vector<uint32_t> Run() {
    for (size_t i = 0; i < _text.size(); ++i) {
      const char c = _text[i];
      if (c == '\0') throw SceneError(_scene, LineColumn(_text, i), "malformed JSON: a NUL byte");
      if (c == '"') {
        i = String(i);
      } else if (c == '{' || c == '[') {
        Open(i, c == '{');
      } else if ((c == '}' || c == ']') && !_frames.empty()) {
        Close();
      } else if (c == ',' && !_frames.empty()) {
        Comma();
      } else if (!IsBlank(c) && c != ':') {
        ValueStarts();
      }
    }
    return std::move(_sizes);
  }

 private:
  struct Frame {
    bool isObject;
    bool expectKey;
    bool inValue = false;  // an array's element has begun since the last comma
    size_t index;          // of its size in _sizes
    uint32_t count = 0;    // keys of an object, elements of an array before the last comma
    std::set<std::string> keys;
  };

  void Open(size_t at, bool isObject) {
    if (static_cast<int>(_frames.size()) >= kMaxSceneDepth)
      throw SceneError(_scene, LineColumn(_text, at),
                       "nesting deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    ValueStarts();
    _frames.push_back({isObject, isObject, false, _sizes.size(), 0, {}});
    _sizes.push_back(0);
  }
  void Close() {
    const Frame& f = _frames.back();
    _sizes[f.index] = f.count + (!f.isObject && f.inValue ? 1 : 0);
    _frames.pop_back();
  }
  void Comma() {
    Frame& f = _frames.back();
    if (f.isObject) {
      f.expectKey = true;
    } else if (f.inValue) {
      ++f.count;
      f.inValue = false;
    }
  }
  void ValueStarts() {
    if (!_frames.empty() && !_frames.back().isObject) _frames.back().inValue = true;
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
      ++_frames.back().count;
      Key(start, i);
    } else {
      ValueStarts();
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
  std::vector<uint32_t> _sizes;
};

// Builds the document from the parser's events, as the library's own builder
// does, but gives each object and array its final size from the start: a
// container grown one element at a time leaves behind, in the parser's
// wake, as much freed memory as the document itself holds.
class DocumentBuilder {
 public:
  DocumentBuilder(Json& root, const std::vector<uint32_t>& sizes) : _root(root), _sizes(sizes) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(size_t) {
    Json& object = Place(Json::object());
    object.get_ref<Json::object_t&>().reserve(NextSize());
    _open.push_back(&object);
    return true;
  }
  // The scan has refused a key given twice, so the member is new.
  bool key(std::string& name) {
    auto& members = _open.back()->get_ref<Json::object_t&>();
    members.Json::object_t::Container::emplace_back(std::move(name), nullptr);
    _member = &members.back().second;
    return true;
  }
  bool end_object() {
    _open.pop_back();
    return true;
  }
  bool start_array(size_t) {
    Json& array = Place(Json::array());
    array.get_ref<Json::array_t&>().reserve(NextSize());
    _open.push_back(&array);
    return true;
  }
  bool end_array() {
    _open.pop_back();
    return true;
  }

  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception& e) {
    throw e;
  }

 private:
  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }
  Json& Place(Json value) {
    if (_open.empty()) return _root = std::move(value);
    Json& container = *_open.back();
    if (container.is_array()) {
      container.get_ref<Json::array_t&>().push_back(std::move(value));
      return container.back();
    }
    return *_member = std::move(value);
  }
  // The size the scan counted for the next container; a text the parser
  // reads otherwise than the scan is malformed, and refused before long.
  uint32_t NextSize() { return _next < _sizes.size() ? _sizes[_next++] : 0; }

  Json& _root;
  const std::vector<uint32_t>& _sizes;
  size_t _next = 0;
  std::vector<Json*> _open;
  Json* _member = nullptr;
};

}  // namespace

Json ParseSceneText(std::string_view text, const std::string& scene) {
  const std::vector<uint32_t> sizes = StructureScan(text, scene).Run();
  Json document;
  DocumentBuilder builder(document, sizes);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
    return document;
  } catch (const Json::parse_error& e) {
    // The parser's text reads "[json.exception...] parse error at ...: WHAT";
    // the place is given in characters here, as an editor counts them.
    const std::string what = e.what();
    const size_t colon = what.find(": ");
    throw SceneError(scene, LineColumn(text, e.byte ? e.byte - 1 : 0),
                     "malformed JSON: " +
                         WithTokenCut(colon == std::string::npos ? what : what.substr(colon + 2)));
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
