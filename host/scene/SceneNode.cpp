#include "SceneNode.h"

#include "SceneError.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace kevhost {
namespace {

const Json kMissing;  // what an absent member reads as

struct NamedCode {
  const char* name;
  int32_t code;
};
constexpr NamedCode kCodes[] = {
    {"S_OK", 0},
    {"S_FALSE", 1},
    {"E_NOTIMPL", static_cast<int32_t>(0x80004001u)},
    {"E_NOINTERFACE", static_cast<int32_t>(0x80004002u)},
    {"E_FAIL", static_cast<int32_t>(0x80004005u)},
    {"E_OUTOFMEMORY", static_cast<int32_t>(0x8007000Eu)},
    {"E_UNEXPECTED", static_cast<int32_t>(0x8000FFFFu)},
};

}  // namespace

std::string CodeName(int32_t code) {
  for (const NamedCode& c : kCodes)
    if (c.code == code) return c.name;
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

void Node::Fail(const std::string& message) const {
  throw SceneError(*_scene, _path.empty() ? "top level" : _path, message);
}

void Node::Require(bool ok, const char* what) const {
  if (!ok)
    Fail(std::string("expected ") + what + ", found " +
         (_value == &kMissing ? "nothing" : _value->type_name()));
}

bool Node::Has(const char* key) const { return _value->is_object() && _value->contains(key); }

Node Node::operator[](const char* key) const {
  Require(_value->is_object(), "an object");
  const auto it = _value->find(key);
  return Node(it == _value->end() ? kMissing : *it,
              _path.empty() ? Cut(key) : _path + "." + Cut(key), *_scene);
}

void Node::AllowOnly(std::initializer_list<const char*> keys) const {
  Require(_value->is_object(), "an object");
  for (const auto& [key, value] : _value->items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) (*this)[key.c_str()].Fail("unknown key " + Quoted(key));
  }
}

std::vector<std::pair<std::string, Node>> Node::Members() const {
  Require(_value->is_object(), "an object");
  std::vector<std::pair<std::string, Node>> members;
  for (const auto& [key, value] : _value->items()) members.emplace_back(key, (*this)[key.c_str()]);
  return members;
}

std::vector<Node> Node::Elements() const {
  Require(_value->is_array(), "an array");
  std::vector<Node> elements;
  for (size_t i = 0; i < _value->size(); ++i)
    elements.emplace_back((*_value)[i], _path + "[" + std::to_string(i) + "]", *_scene);
  return elements;
}

std::vector<Node> Node::Elements(size_t count) const {
  std::vector<Node> elements = Elements();
  if (elements.size() != count)
    Fail("expected " + std::to_string(count) + " values, found " + std::to_string(elements.size()));
  return elements;
}

std::string Node::String() const {
  Require(_value->is_string(), "a string");
  return _value->get<std::string>();
}

std::string Node::Name() const {
  std::string name = String();
  if (name.empty()) Fail("expected a name, found an empty string");
  return name;
}

bool Node::Bool() const {
  Require(_value->is_boolean(), "true or false");
  return _value->get<bool>();
}

double Node::Number() const {
  Require(_value->is_number(), "a number");
  const double value = _value->get<double>();
  // The parser takes 1e999 as infinity; no scene value may be non-finite.
  if (!std::isfinite(value)) Fail("expected a finite number");
  return value;
}

float Node::Float() const {
  const double value = Number();
  if (std::fabs(value) > FLT_MAX) Fail("number out of single-precision range");
  return static_cast<float>(value);
}

int32_t Node::Int() const {
  Require(_value->is_number_integer(), "an integer");
  if (_value->is_number_unsigned()
          ? _value->get<uint64_t>() > INT32_MAX
          : _value->get<int64_t>() < INT32_MIN || _value->get<int64_t>() > INT32_MAX)
    Fail("integer out of 32-bit range");
  return static_cast<int32_t>(_value->get<int64_t>());
}

int32_t Node::Code() const {
  if (_value->is_string()) {
    const std::string name = String();
    for (const NamedCode& c : kCodes)
      if (name == c.name) return c.code;
    Fail("unknown result code " + Quoted(name));
  }
  Require(_value->is_number_integer(), "a result code (a name or an integer)");
  // Codes are written as signed or as unsigned 32-bit values (0x8000FFFF as 2147549183).
  if (_value->is_number_unsigned() && _value->get<uint64_t>() <= UINT32_MAX)
    return static_cast<int32_t>(static_cast<uint32_t>(_value->get<uint64_t>()));
  return Int();
}

std::vector<double> Node::Numbers(size_t count) const {
  std::vector<double> numbers;
  for (const Node& n : Elements(count)) numbers.push_back(n.Number());
  return numbers;
}

std::vector<double> Node::Floats(size_t count) const {
  std::vector<double> numbers;
  for (const Node& n : Elements(count)) numbers.push_back(n.Float());
  return numbers;
}

}  // namespace kevhost
