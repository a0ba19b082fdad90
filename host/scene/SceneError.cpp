#include "SceneError.h"

#include "Printable.h"

namespace kevhost {

Failure SceneError(const std::string& scene, const std::string& place, const std::string& what) {
  return Failure(kBadInput, scene, Printable(place), Printable(what));
}

}  // namespace kevhost
