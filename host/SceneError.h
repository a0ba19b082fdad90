// The one error a bad scene gets: where it is (line and column, or the JSON
// path of the value) and what is wrong there.
#ifndef SceneError_h
#define SceneError_h

#include <stdexcept>
#include <string>

namespace kevhost {

class SceneError : public std::runtime_error {
 public:
  SceneError(std::string place, const std::string& what)
      : std::runtime_error(what), _place(std::move(place)) {}
  const std::string& Place() const { return _place; }

 private:
  std::string _place;
};

}  // namespace kevhost

#endif
