#include "StatusLine.h"

namespace kevhost {

bool StatusLine::Due() {
  const auto now = std::chrono::steady_clock::now();
  if (!_terminal || (_showing && now - _last < std::chrono::milliseconds(100))) return false;
  _last = now;
  _showing = true;
  return true;
}

}  // namespace kevhost
