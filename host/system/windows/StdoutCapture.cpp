#include "StdoutCapture.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace kevhost {
namespace {

// A file of the system's temporary folder, deleted when the process ends,
// opened as bytes.
std::FILE* NewCaptureFile() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"kev", 0, name))
    return nullptr;
  HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "w+b");
  if (!file) _close(fd);
  return file;
}

std::FILE* CaptureFile() {
  static std::FILE* file = NewCaptureFile();
  // Emptied through its descriptor alone, which standard output shares
  // while captured: the stream's own buffer is never used.
  if (file && (_chsize(_fileno(file), 0) != 0 || _lseeki64(_fileno(file), 0, SEEK_SET) != 0))
    file = nullptr;
  return file;
}

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  _file = CaptureFile();
  _saved = _file ? _dup(_fileno(stdout)) : -1;
  if (_saved >= 0) _dup2(_fileno(_file), _fileno(stdout));
}

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  std::fflush(stdout);
  const __int64 offset = _lseeki64(_fileno(stdout), 0, SEEK_CUR);
  return offset > 0 ? static_cast<size_t>(offset) : 0;
}

// Read once standard output is given back, so the descriptor's offset is
// the capture's own to move.
std::string StdoutCapture::ReadBack(size_t size) const {
  std::string text(size, '\0');
  const int fd = _fileno(_file);
  size_t got = 0;
  if (_lseeki64(fd, 0, SEEK_SET) == 0)
    while (got < size) {
      const int n = _read(fd, &text[got], static_cast<unsigned>(size - got));
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
  text.resize(got);
  return text;
}

size_t StdoutCapture::Restore() {
  if (_saved < 0) return 0;
  const size_t size = Offset();
  _dup2(_saved, _fileno(stdout));
  _close(_saved);
  _saved = -1;
  return size;
}

}  // namespace kevhost
