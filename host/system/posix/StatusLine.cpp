#include "StatusLine.h"

#include <unistd.h>
#include <cstdio>

namespace kevhost {

StatusLine::StatusLine() : _terminal(isatty(STDERR_FILENO) == 1) {}

void StatusLine::Show(const std::string& text) {
  if (!Due()) return;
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
