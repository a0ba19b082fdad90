// Random scenes for kevhost explore, drawn from the whole scene format:
// every late type and every kind of model data, related objects and their
// loops, values inside the format's bounds and at its edges, the
// environment's entries set, unset and empty, tooltip items of every kind
// with what they link to, and requests of every operation of the request
// table, on objects that answer the interface and on objects that do not.
// The same seed and size give the same scene text on every machine.
#ifndef SceneGenerator_h
#define SceneGenerator_h

#include "Json.h"

#include <cstdint>

namespace kevhost {

// At most `size` objects, `size` requests and a few tooltip items; ids are
// a letter word and a number ("view3"), and no text the scene holds
// besides an id is one, so that its ids can be found and renamed.
Json GenerateScene(uint64_t seed, int size);

}  // namespace kevhost

#endif
