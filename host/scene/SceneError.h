// The failure a bad scene gets: its name, where in it the fault is (line and
// column, or the JSON path of the value), and what is wrong there.
#ifndef SceneError_h
#define SceneError_h

#include "Failure.h"

#include <string>

namespace kevhost {

// A Failure (bad input) of the scene named `scene`, its place and message
// made printable.
Failure SceneError(const std::string& scene, const std::string& place, const std::string& what);

}  // namespace kevhost

#endif
