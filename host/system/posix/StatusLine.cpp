#include "StatusLine.h"

#include <unistd.h>
#include <cstdio>

namespace kevhost {

StatusLine::StatusLine() : _terminal(isatty(STDERR_FILENO) == 1) {}

void StatusLine::Show(const std::string& text) {
  const auto now = std::chrono::steady_clock::now();
  if (!_terminal || (_showing && now - _last < std::chrono::milliseconds(100))) return;
  _last = now;
  _showing = true;
  // Back to the line's start, the text, and the rest of the line erased.
  std::fprintf(stderr, "\r%s\033[K", text.c_str());
  std::fflush(stderr);
}

void StatusLine::Clear() {
  if (!_showing) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  _showing = false;
}

}  // namespace kevhost
