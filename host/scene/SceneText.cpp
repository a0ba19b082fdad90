#include "SceneText.h"

#include "Printable.h"
#include "Quoting.h"
#include "SceneError.h"
#include "TextPlace.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace kevhost {

std::string PlaceInText(std::string_view text, size_t offset) {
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

namespace {

// Follows a fault's path through the text of a scene, which was valid JSON
// when it was read. A member is found by its key as the path shows it (cut
// and escaped); as a key may hold a dot or a bracket, each key that begins
// the rest of the path is tried, the shortest first, until one leads along
// the whole path. An element is found by its number. Any surprise (a text
// that changed since) ends the walk where it is.
class PathWalk {
 public:
  explicit PathWalk(std::string_view text) : _text(text) {}

  // Where the value of `path` begins, or as far as the text leads towards
  // it; npos when not even its first step is there.
  size_t Find(std::string_view path) {
    Space();
    if (path == "top level") return _at;
    const Reached reached = Follow(_at, path, true);
    return reached.steps ? reached.at : std::string_view::npos;
  }

 private:
  // Where a walk came to, after how many steps, and whether it took them all.
  struct Reached {
    size_t at;
    size_t steps;
    bool whole;
  };

  Reached Follow(size_t at, std::string_view path, bool root) {
    _at = at;
    if (path.empty()) return {at, 0, true};
    if (At('{') && (root || path[0] == '.')) return Member(at, path.substr(root ? 0 : 1));
    if (At('[') && path[0] == '[') return Element(at, path);
    return {at, 0, false};
  }

  // The members of the object at `at` whose keys begin `path`, followed
  // each along the rest of it.
  Reached Member(size_t at, std::string_view path) {
    std::vector<std::pair<size_t, size_t>> begun;  // a key's length as shown, where its value is
    for (++_at, Space(); At('"');) {
      const std::string shown = Printable(Cut(Key()));
      if (path.substr(0, shown.size()) == shown &&
          (path.size() == shown.size() || path[shown.size()] == '.' || path[shown.size()] == '['))
        begun.emplace_back(shown.size(), _at);
      SkipValue();
      if (!At(',')) break;
      ++_at;
      Space();
    }
    std::sort(begun.begin(), begun.end());
    Reached best{at, 0, false};
    for (const auto& [length, value] : begun) {
      Reached reached = Follow(value, path.substr(length), false);
      ++reached.steps;
      if (reached.whole) return reached;
      if (reached.steps > best.steps) best = reached;
    }
    return best;
  }

  // The element of the array at `at` that `path` begins with ("[3]").
  Reached Element(size_t at, std::string_view path) {
    const size_t close = path.find(']');
    if (close == std::string_view::npos) return {at, 0, false};
    const size_t number =
        std::strtoull(std::string(path.substr(1, close - 1)).c_str(), nullptr, 10);
    ++_at;
    Space();
    for (size_t i = 0; i < number && _at < _text.size(); ++i) {
      SkipValue();
      if (!At(',')) return {at, 0, false};
      ++_at;
      Space();
    }
    if (_at >= _text.size() || At(']')) return {at, 0, false};
    Reached reached = Follow(_at, path.substr(close + 1), false);
    ++reached.steps;
    return reached;
  }

  bool At(char c) const { return _at < _text.size() && _text[_at] == c; }
  void Space() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
      ++_at;
  }
  // Past the string that opens here.
  void SkipString() {
    for (++_at; _at < _text.size() && _text[_at] != '"'; ++_at)
      if (_text[_at] == '\\') ++_at;
    ++_at;
  }
  // Past the value that begins here, and the space after it.
  void SkipValue() {
    if (At('"')) {
      SkipString();
    } else if (At('{') || At('[')) {
      for (size_t depth = 0; _at < _text.size();) {
        const char c = _text[_at];
        if (c == '"') {
          SkipString();
          continue;
        }
        ++_at;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) break;
      }
    } else {
      const std::string_view ends = ",]} \t\n\r";
      while (_at < _text.size() && ends.find(_text[_at]) == std::string_view::npos) ++_at;
    }
    Space();
  }
  // The key that opens here, decoded; the walk goes on at its value.
  std::string Key() {
    const size_t start = _at;
    SkipString();
    const std::string_view quoted = _text.substr(start, std::min(_at, _text.size()) - start);
    std::string key(quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : "");
    if (key.find('\\') != std::string::npos) try {
        key = Json::parse(quoted).get<std::string>();
      } catch (const Json::exception&) {
      }
    Space();
    if (At(':')) ++_at;
    Space();
    return key;
  }

  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

std::string PlaceOfValue(std::string_view text, const std::string& path) {
  const size_t at = PathWalk(text).Find(path);
  return at == std::string_view::npos ? "" : PlaceInText(text, at);
}

}  // namespace kevhost
