#include "InputFile.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace kevhost {

// A program started without standard input has no descriptor 0 for it.
bool StandardInputClosed() {
  static const bool closed = [] {
    if (_fileno(stdin) >= 0 && _get_osfhandle(_fileno(stdin)) != -1) return false;
    const int placeholder = _open("NUL", _O_RDONLY | _O_BINARY);
    if (placeholder >= 0 && placeholder != 0) _close(placeholder);
    return true;
  }();
  return closed;
}

}  // namespace kevhost
