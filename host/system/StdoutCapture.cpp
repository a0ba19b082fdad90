/*
 * Both ways a capture ends go through Restore, which acts only once.
 */
#include "StdoutCapture.h"

namespace kevhost {

StdoutCapture::~StdoutCapture() { Restore(); }

std::string StdoutCapture::Text() {
  const size_t size = Restore();
  return _file ? ReadBack(size) : std::string();
}

}  // namespace kevhost
