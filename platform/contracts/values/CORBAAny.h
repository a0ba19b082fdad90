// The standard any value: holds one value of a basic type, or nothing.
// Extraction into a type succeeds only when the held value is of that type.
#ifndef CORBAAny_h
#define CORBAAny_h

#include <string>
#include <variant>

class CORBAAny {
 public:
  CORBAAny() = default;
  CORBAAny(short v) : _v(v) {}
  CORBAAny(int v) : _v(v) {}
  CORBAAny(double v) : _v(v) {}
  CORBAAny(const char* v) : _v(std::string(v)) {}
  CORBAAny(std::string v) : _v(std::move(v)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(_v); }
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(_v);
  }

  friend bool operator>>=(const CORBAAny& any, short& out) { return any.Extract(out); }
  friend bool operator>>=(const CORBAAny& any, int& out) { return any.Extract(out); }
  friend bool operator>>=(const CORBAAny& any, double& out) { return any.Extract(out); }
  friend bool operator>>=(const CORBAAny& any, std::string& out) { return any.Extract(out); }
  friend void operator<<=(CORBAAny& any, short v) { any._v = v; }

  friend bool operator==(const CORBAAny& a, const CORBAAny& b) { return a._v == b._v; }

 private:
  template <class T>
  bool Extract(T& out) const {
    if (const T* held = std::get_if<T>(&_v)) {
      out = *held;
      return true;
    }
    return false;
  }
  std::variant<std::monostate, short, int, double, std::string> _v;
};

#endif
