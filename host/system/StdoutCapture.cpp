#include "StdoutCapture.h"

namespace kevhost {

StdoutCapture::~StdoutCapture() { Restore(); }

std::string StdoutCapture::Text() {
  const size_t size = Restore();
  ThrowIfLost();
  return ReadBack(size);
}

Failure StdoutCapture::NoCapture(const std::string& why) {
  return Failure(kTrouble, "the module's standard output cannot be captured: " + why);
}

Failure StdoutCapture::NotAllKept(const std::string& why) {
  return Failure(kTrouble, "what the module printed could not all be kept: " + why);
}

}  // namespace kevhost
