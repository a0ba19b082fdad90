#include "StatusLine.h"

namespace kevhost {

// Only the sweep shows a status line, and the Windows build has no sweep.
StatusLine::StatusLine() : _terminal(false) {}

void StatusLine::Show(const std::string&) {}

void StatusLine::Clear() {}

}  // namespace kevhost
