#include "StandardOutput.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>

namespace kevhost {

// The host reads and writes bytes, as on every system: the three standard
// streams in binary mode, no carriage return added before a newline or taken
// out, no end of input at a Ctrl-Z.
StandardOutput::StandardOutput() {
  for (std::FILE* stream : {stdin, stdout, stderr})
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
  // A program started without standard output has no descriptor 1 for it.
  if (_fileno(stdout) >= 0 && _get_osfhandle(_fileno(stdout)) != -1) return;
  _closedError = EBADF;
  const int placeholder = _open("NUL", _O_WRONLY | _O_BINARY);
  if (placeholder >= 0 && placeholder != 1) _close(placeholder);
}

}  // namespace kevhost
