// Sets (or, given null, unsets) a variable of the process environment for
// the life of the object, and puts back what was there before.
#ifndef ScopedEnv_h
#define ScopedEnv_h

#include "System.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace kevtest {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    SetEnvironment(name, value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() { SetEnvironment(_name.c_str(), _old ? _old->c_str() : nullptr); }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

// Whether this system can give a variable the value (null: unset it); see
// EmptyEnvironmentValuesKept.
inline bool SettableValue(const char* value) {
  return !value || *value || EmptyEnvironmentValuesKept();
}

}  // namespace kevtest

#endif
