// A scene bound to the module and the platform, as plain typed data checked
// whole: what the world is built from and the requests are made with, with
// nothing left to read from the scene's values.
#ifndef BoundScene_h
#define BoundScene_h

#include "ModelData.h"
#include "QORPlatformTypes.h"
#include "Scene.h"

#include <memory>
#include <vector>

namespace kevhost {

struct RequestRow;
struct TooltipKind;

// A request's arguments, read and checked: each row reads them into a kind
// of its own (see Requests.cpp).
struct RequestArgs {
  virtual ~RequestArgs() = default;
};

struct BoundScene {
  Scene scene;
  std::vector<std::vector<const IID*>> lacks;  // per object, the interfaces it is denied
  // The objects' model data, which the world takes over as it is built.
  ModelSpec model;
  std::vector<const TooltipKind*> kinds;  // per tooltip item
  std::vector<const RequestRow*> rows;    // per request
  // Per request, the arguments given; null when none were, which the row
  // reads as its defaults. Requests that give the same as the one before
  // of their row share them: a large scene's mostly do.
  std::vector<std::shared_ptr<const RequestArgs>> args;
};

}  // namespace kevhost

#endif
