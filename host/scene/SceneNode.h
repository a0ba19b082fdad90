// A value of a scene, and the typed reads that refuse a value of the wrong
// type or count with a SceneError at its JSON path. A node is small and
// cheap to copy: its path is worked out only when a fault needs it. A node
// names the scene it belongs to, which must outlive it.
#ifndef SceneNode_h
#define SceneNode_h

#include "SceneValues.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kevhost {

class ElementRange;
class MemberRange;

// Where a value of a scene lies, when not at the top level: the element
// `index` of the top-level array named `array`, which outlives the place.
// Kept as these two, the place of each object and request costs no text
// until a message needs it.
struct ScenePlace {
  const char* array = nullptr;
  uint32_t index = 0;
  // "objects[3]"; empty for the top level.
  std::string Text() const;
};

class Node {
 public:
  // The value at `root` of the tape, of the scene named `scene`; the paths
  // of the values under it begin with `base` (and with the root's key when
  // it is a member).
  Node(const SceneTape& tape, uint32_t root, const std::string& scene, ScenePlace base = {})
      : _tape(&tape), _root(root), _index(root), _base(base), _scene(&scene) {}

  std::string Path() const;
  // Where the value is in its tape.
  uint32_t Index() const { return _index; }
  bool IsNull() const { return Is(ValueType::Null); }
  bool IsBool() const { return Is(ValueType::Bool); }
  bool IsArray() const { return Is(ValueType::Array); }
  bool IsObject() const { return Is(ValueType::Object); }

  // A member of an object; reading a member that is not there fails.
  bool Has(std::string_view key) const { return IsObject() && Find(key) != SceneTape::kNone; }
  Node operator[](std::string_view key) const;
  // The object's members, checked against the keys this place allows.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  // The same check, answering the member of each key in one pass over the
  // members: a key not given answers a node that is not there (Given() is
  // false; reading it fails as reading a missing member does).
  template <size_t N>
  std::array<Node, N> Only(const std::array<std::string_view, N>& keys) const;
  // Whether the value is there: false for a member not given.
  bool Given() const { return Present(); }
  // A member's key, as the scene's strings number it; 0 for an element.
  uint32_t KeyNumber() const { return Present() ? Value().key : 0; }
  // The members of an object.
  MemberRange Members() const;
  // The elements of an array, of any count or of exactly `count`.
  ElementRange Elements() const;
  ElementRange Elements(size_t count) const;

  std::string String() const;
  // The text as the scene's strings hold it, as long as they live.
  std::string_view Text() const;
  // A non-empty text that names something of the scene.
  std::string_view Name() const;
  bool Bool() const;
  double Number() const;  // finite
  float Float() const;    // finite and within single precision
  int32_t Int() const;    // an integer within 32 bits
  // A result code: its name ("S_OK", "E_FAIL"...) or its value.
  int32_t Code() const;
  template <size_t N>
  std::array<double, N> Numbers() const;
  template <size_t N>
  std::array<double, N> Floats() const;  // each within single precision

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  friend class ElementRange;
  friend class MemberRange;
  Node(const Node& parent, uint32_t index, std::string_view missingKey = {})
      : _tape(parent._tape),
        _root(parent._root),
        _index(index),
        _base(parent._base),
        _parent(parent._index),
        _missingKey(missingKey),
        _scene(parent._scene) {}

  bool Present() const { return _index != SceneTape::kNone; }
  const SceneValue& Value() const { return _tape->At(_index); }
  bool Is(ValueType type) const { return Present() && Value().type == type; }
  std::string_view KeyOf(uint32_t index) const {
    const uint32_t key = _tape->At(index).key;
    return key ? _tape->Strings().KeyText(key) : std::string_view();
  }
  uint32_t Find(std::string_view key) const {
    for (uint32_t at = _index + 1, end = _tape->End(_index); at < end; at = _tape->End(at))
      if (SameText(KeyOf(at), key)) return at;
    return SceneTape::kNone;
  }
  void Require(bool ok, const char* what) const;
  std::string PathOf(uint32_t index) const;
  template <size_t N, class Reading>
  std::array<double, N> ReadAll(Reading read) const;
  [[noreturn]] void FailUnknownKey(uint32_t index) const;
  template <size_t N, size_t... I>
  std::array<Node, N> Members(const std::array<uint32_t, N>& at,
                              const std::array<std::string_view, N>& keys,
                              std::index_sequence<I...>) const {
    return {Node(*this, at[I], keys[I])...};
  }

  const SceneTape* _tape;
  uint32_t _root;
  uint32_t _index;  // kNone for a member that is not there
  ScenePlace _base;
  uint32_t _parent = SceneTape::kNone;  // where a member that is not there was looked for
  std::string_view _missingKey;
  const std::string* _scene;
};

// The elements of an array, in order.
class ElementRange {
 public:
  class iterator {
   public:
    iterator(const Node& array, uint32_t at, uint32_t number)
        : _array(&array), _at(at), _number(number) {}
    Node operator*() const { return Node(*_array, _at); }
    iterator& operator++() {
      _at = _array->_tape->End(_at);
      ++_number;
      return *this;
    }
    bool operator!=(const iterator& other) const { return _number != other._number; }

   private:
    const Node* _array;
    uint32_t _at, _number;
  };
  explicit ElementRange(const Node& array) : _array(array) {}
  iterator begin() const { return {_array, _array._index + 1, 0}; }
  iterator end() const { return {_array, 0, static_cast<uint32_t>(size())}; }
  size_t size() const { return _array._tape->Count(_array._index); }

 private:
  Node _array;
};

// The members of an object, each a key and its value, in order.
class MemberRange {
 public:
  class iterator {
   public:
    iterator(const Node& object, uint32_t at) : _object(&object), _at(at) {}
    std::pair<std::string_view, Node> operator*() const {
      return {_object->KeyOf(_at), Node(*_object, _at)};
    }
    iterator& operator++() {
      _at = _object->_tape->End(_at);
      return *this;
    }
    bool operator!=(const iterator& other) const { return _at != other._at; }

   private:
    const Node* _object;
    uint32_t _at;
  };
  explicit MemberRange(const Node& object) : _object(object) {}
  iterator begin() const { return {_object, _object._index + 1}; }
  iterator end() const { return {_object, _object._tape->End(_object._index)}; }

 private:
  Node _object;
};

template <size_t N>
std::array<Node, N> Node::Only(const std::array<std::string_view, N>& keys) const {
  Require(IsObject(), "an object");
  std::array<uint32_t, N> at;
  at.fill(SceneTape::kNone);
  for (uint32_t i = _index + 1, end = _tape->End(_index); i < end; i = _tape->End(i)) {
    const std::string_view key = KeyOf(i);
    size_t k = 0;
    while (k < N && !SameText(key, keys[k])) ++k;
    if (k == N) FailUnknownKey(i);
    at[k] = i;
  }
  return Members(at, keys, std::make_index_sequence<N>());
}

template <size_t N, class Reading>
std::array<double, N> Node::ReadAll(Reading read) const {
  std::array<double, N> values{};
  size_t i = 0;
  for (const Node& n : Elements(N)) values[i++] = read(n);
  return values;
}
template <size_t N>
std::array<double, N> Node::Numbers() const {
  Elements(N);
  std::array<double, N> values{};
  uint32_t at = _index + 1;
  for (size_t i = 0; i < N; ++i, at = _tape->End(at)) {
    // Points and vectors by the million: a number is read in place, and
    // anything else read as a node, which says what is wrong with it.
    const SceneValue& v = _tape->At(at);
    double value = 0;
    if (v.type == ValueType::Float)
      std::memcpy(&value, &v.payload, sizeof value);
    else if (v.type == ValueType::Integer)
      value = static_cast<double>(static_cast<int64_t>(v.payload));
    else if (v.type == ValueType::Unsigned)
      value = static_cast<double>(v.payload);
    else
      value = Node(*this, at).Number();
    values[i] = std::isfinite(value) ? value : Node(*this, at).Number();
  }
  return values;
}
template <size_t N>
std::array<double, N> Node::Floats() const {
  return ReadAll<N>([](const Node& n) { return static_cast<double>(n.Float()); });
}

}  // namespace kevhost

#endif
