#include "SceneNode.h"

#include "CodeNames.h"
#include "Json.h"
#include "Quoting.h"
#include "SceneError.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kevhost {

std::string ScenePlace::Text() const {
  if (!array) return "";
  return std::string(array) + "[" + std::to_string(index) + "]";
}

void Node::Fail(const std::string& message) const {
  const std::string path = Path();
  throw SceneError(*_scene, path.empty() ? "top level" : path, message);
}

void Node::Require(bool ok, const char* what) const {
  if (!ok)
    Fail(std::string("expected ") + what + ", found " +
         (Present() ? TypeName(Value().type) : "nothing"));
}

// The way from the root down to the value: at each container, the member
// or element that holds it. Only a fault asks, so the walk may take its time.
std::string Node::PathOf(uint32_t index) const {
  // A step to the next sibling is a jump to End(child), and the child whose End lies beyond
  // `index` is or holds the value. Say the root at 0 holds a number at 1 and an array "points" at
  // 2, with elements at 3 and 4. For index 4, the walk skips 1, enters 2 and adds "points", then
  // skips 3 and adds "[1]", giving "points[1]".
  std::string path = _base.Text();
  const auto key = [&path](std::string_view k) {
    path = path.empty() ? Cut(std::string(k)) : path + "." + Cut(std::string(k));
  };
  if (_base.array && _tape->At(_root).key) key(KeyOf(_root));
  for (uint32_t at = _root; at != index;) {
    uint32_t child = at + 1, number = 0;
    for (; _tape->End(child) <= index; ++number) child = _tape->End(child);
    if (_tape->At(at).type == ValueType::Object)
      key(KeyOf(child));
    else
      path += "[" + std::to_string(number) + "]";
    at = child;
  }
  return path;
}

std::string Node::Path() const {
  if (Present()) return PathOf(_index);
  const std::string parent = PathOf(_parent);
  const std::string key = Cut(std::string(_missingKey));
  return parent.empty() ? key : parent + "." + key;
}

// Requiring an object here means that the parent of an absent node is itself present, which Path
// relies on when it walks to the parent.
Node Node::operator[](std::string_view key) const {
  Require(IsObject(), "an object");
  return Node(*this, Find(key), key);
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  Require(IsObject(), "an object");
  // Stepping by End passes over nested members, so only the object's own keys are checked.
  for (uint32_t i = _index + 1, end = _tape->End(_index); i < end; i = _tape->End(i)) {
    bool known = false;
    for (std::string_view k : keys) known = known || SameText(KeyOf(i), k);
    if (!known) FailUnknownKey(i);
  }
}

void Node::FailUnknownKey(uint32_t index) const {
  // Failing on the member's node, not the object's, makes the path end in the unknown key.
  Node(*this, index).Fail("unknown key " + Quoted(std::string(KeyOf(index))));
}

MemberRange Node::Members() const {
  Require(IsObject(), "an object");
  return MemberRange(*this);
}

ElementRange Node::Elements() const {
  Require(IsArray(), "an array");
  return ElementRange(*this);
}

ElementRange Node::Elements(size_t count) const {
  ElementRange elements = Elements();
  if (elements.size() != count)
    Fail("expected " + std::to_string(count) + " values, found " + std::to_string(elements.size()));
  return elements;
}

std::string_view Node::Text() const {
  Require(Is(ValueType::String), "a string");
  return _tape->Strings().Text(Value().payload);
}

std::string Node::String() const { return std::string(Text()); }

std::string_view Node::Name() const {
  const std::string_view name = Text();
  if (name.empty()) Fail("expected a name, found an empty string");
  return name;
}

bool Node::Bool() const {
  Require(IsBool(), "true or false");
  return Value().flag;
}

double Node::Number() const {
  Require(Is(ValueType::Integer) || Is(ValueType::Unsigned) || Is(ValueType::Float), "a number");
  const SceneValue& v = Value();
  double value = 0;
  if (v.type == ValueType::Float)
    std::memcpy(&value, &v.payload, sizeof value);
  else
    value = v.type == ValueType::Integer ? static_cast<double>(static_cast<int64_t>(v.payload))
                                         : static_cast<double>(v.payload);
  if (!std::isfinite(value)) Fail("expected a finite number");
  return value;
}

// The range is checked before the cast, since converting a double beyond float's range is
// undefined; 1e39 fails here.
float Node::Float() const {
  const double value = Number();
  if (std::fabs(value) > FLT_MAX) Fail("number out of single-precision range");
  return static_cast<float>(value);
}

int32_t Node::Int() const {
  // An integer is a whole number however it is written: 100, 1e2 and 100.0 alike.
  if (Is(ValueType::Float)) {
    const double value = Number();
    if (std::floor(value) != value) Fail("expected an integer, found " + JsonText(Json(value)));
    if (value < INT32_MIN || value > INT32_MAX) Fail("integer out of 32-bit range");
    return static_cast<int32_t>(value);
  }
  Require(Is(ValueType::Integer) || Is(ValueType::Unsigned), "an integer");
  const SceneValue& v = Value();
  const auto value = static_cast<int64_t>(v.payload);
  if (v.type == ValueType::Unsigned ? v.payload > INT32_MAX
                                    : value < INT32_MIN || value > INT32_MAX)
    Fail("integer out of 32-bit range");
  return static_cast<int32_t>(value);
}

int32_t Node::Code() const {
  if (Is(ValueType::String)) {
    const std::string_view name = Text();
    if (const std::optional<int32_t> code = CodeOfName(name)) return *code;
    Fail("unknown result code " + Quoted(std::string(name)));
  }
  Require(Is(ValueType::Integer) || Is(ValueType::Unsigned),
          "a result code (a name or an integer)");
  // Codes are written as signed or as unsigned 32-bit values (0x8000FFFF as 2147549183).
  if (Is(ValueType::Unsigned) && Value().payload <= UINT32_MAX)
    return static_cast<int32_t>(static_cast<uint32_t>(Value().payload));
  return Int();
}

}  // namespace kevhost
