// A value of a scene together with its JSON path, and the typed reads that
// refuse a value of the wrong type or count with a SceneError at that path.
// A node names the scene it belongs to, which must outlive it.
#ifndef SceneNode_h
#define SceneNode_h

#include "Json.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace kevhost {

class Node {
 public:
  Node(const Json& value, std::string path, const std::string& scene)
      : _value(&value), _path(std::move(path)), _scene(&scene) {}

  const std::string& Path() const { return _path; }
  const Json& Value() const { return *_value; }
  bool IsNull() const { return _value->is_null(); }

  // A member of an object; reading a member that is not there fails.
  bool Has(const char* key) const;
  Node operator[](const char* key) const;
  // The object's members, checked against the keys this place allows.
  void AllowOnly(std::initializer_list<const char*> keys) const;
  std::vector<std::pair<std::string, Node>> Members() const;

  // The elements of an array, of any count or of exactly `count`.
  std::vector<Node> Elements() const;
  std::vector<Node> Elements(size_t count) const;

  std::string String() const;
  // A non-empty text that names something of the scene.
  std::string Name() const;
  bool Bool() const;
  double Number() const;  // finite
  float Float() const;    // finite and within single precision
  int32_t Int() const;    // an integer within 32 bits
  // A result code: its name ("S_OK", "E_FAIL"...) or its value.
  int32_t Code() const;
  std::vector<double> Numbers(size_t count) const;
  std::vector<double> Floats(size_t count) const;  // each within single precision

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  void Require(bool ok, const char* what) const;
  const Json* _value;
  std::string _path;
  const std::string* _scene;
};

// The name of a result code, as the output and the scene spell it: "S_OK",
// "S_FALSE", "E_NOTIMPL", "E_NOINTERFACE", "E_FAIL", "E_OUTOFMEMORY",
// "E_UNEXPECTED", or 0x%08X for any other.
std::string CodeName(int32_t code);

}  // namespace kevhost

#endif
