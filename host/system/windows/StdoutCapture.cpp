#include "StdoutCapture.h"

#include "WindowsText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace kevhost {
namespace {

// Why no capture file could be had, for every capture that asks for one.
std::string unavailable;

// The reason for `what`, from the system's last error; no file.
std::FILE* Unavailable(const std::string& what) {
  unavailable = what + ": " + ErrorText(GetLastError());
  return nullptr;
}

// A file of the system's temporary folder (TMP's, else TEMP's, as the
// system finds it), deleted when the process ends, opened as bytes.
std::FILE* NewCaptureFile() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (!GetTempPathW(MAX_PATH + 1, folder)) return Unavailable("no temporary folder is known");
  std::string named = Utf8(folder);
  if (named.size() > 1 && named.back() == '\\') named.pop_back();  // as the user wrote it
  const std::string in = "no file can be made in " + named;
  if (!GetTempFileNameW(folder, L"kev", 0, name)) return Unavailable(in);
  HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    Unavailable(in);
    DeleteFileW(name);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    Unavailable(in);
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "w+b");
  if (!file) {
    Unavailable(in);
    _close(fd);
  }
  return file;
}

std::FILE* CaptureFile() {
  static std::FILE* file = NewCaptureFile();
  // Emptied through its descriptor alone, which standard output shares
  // while captured: the stream's own buffer is never used.
  if (file && (_chsize(_fileno(file), 0) != 0 || _lseeki64(_fileno(file), 0, SEEK_SET) != 0)) {
    Unavailable("the capture file cannot be emptied");
    file = nullptr;
  }
  return file;
}

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  std::FILE* file = CaptureFile();
  if (!file) throw NoCapture(unavailable);
  _saved = _dup(_fileno(stdout));
  if (_saved < 0 || _dup2(_fileno(file), _fileno(stdout)) != 0) {
    if (_saved >= 0) _close(_saved);
    _saved = -1;
    throw NoCapture("standard output cannot be sent into the capture file");
  }
  _file = file;
}

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  std::fflush(stdout);
  const __int64 offset = _lseeki64(_fileno(stdout), 0, SEEK_CUR);
  return offset > 0 ? static_cast<size_t>(offset) : 0;
}

// The module writes into the file itself: a write the file does not take
// fails in the module, which is told so, and is not the capture's to see.
void StdoutCapture::ThrowIfLost() const {}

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
