// Sets (or, given null, unsets) a variable of the process environment for
// the life of the object, and puts back what was there before.
#ifndef ScopedEnv_h
#define ScopedEnv_h

#include <cstdlib>
#include <optional>
#include <string>

namespace kevtest {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (_old)
      setenv(_name.c_str(), _old->c_str(), 1);
    else
      unsetenv(_name.c_str());
  }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

}  // namespace kevtest

#endif
