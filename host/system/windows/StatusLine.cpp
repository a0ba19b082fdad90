#include "StatusLine.h"

#include <windows.h>

#include <cstdio>

namespace kevhost {

StatusLine::StatusLine() {
  DWORD mode = 0;
  _terminal = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// A console need not take the terminals' sequences: the line before is
// covered with spaces instead of erased.
void StatusLine::Show(const std::string& text) {
  if (!Due()) return;
  const std::string cover(_shownWidth > text.size() ? _shownWidth - text.size() : 0, ' ');
  std::fprintf(stderr, "\r%s%s", text.c_str(), cover.c_str());
  std::fflush(stderr);
  _shownWidth = text.size();
}

void StatusLine::Clear() {
  if (!_showing) return;
  std::fprintf(stderr, "\r%s\r", std::string(_shownWidth, ' ').c_str());
  std::fflush(stderr);
  _showing = false;
  _shownWidth = 0;
}

}  // namespace kevhost
