#include "StdoutCapture.h"

#include "WindowsText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace kevhost {
namespace {

// The folder the capture file was made in, as the user wrote it, and why
// no capture file could be had, for the failures that say so.
std::string folder, unavailable;

// The reason for `what`, from the system's last error; no file.
std::FILE* Unavailable(const std::string& what) {
  unavailable = what + ": " + ErrorText(GetLastError());
  return nullptr;
}

// A file of the system's temporary folder (TMP's, else TEMP's, as the
// system finds it), deleted when the process ends, opened as bytes.
std::FILE* NewCaptureFile() {
  wchar_t in[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (!GetTempPathW(MAX_PATH + 1, in)) return Unavailable("no temporary folder is known");
  folder = Utf8(in);
  if (folder.size() > 1 && folder.back() == '\\') folder.pop_back();  // as the user wrote it
  const std::string cannot = "no file can be made in " + folder;
  if (!GetTempFileNameW(in, L"kev", 0, name)) return Unavailable(cannot);
  HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    Unavailable(cannot);
    DeleteFileW(name);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    Unavailable(cannot);
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "w+b");
  if (!file) {
    Unavailable(cannot);
    _close(fd);
  }
  return file;
}

}  // namespace

std::FILE* StdoutCapture::EmptiedFile() {
  static std::FILE* file = NewCaptureFile();
  // Emptied through its descriptor alone, which standard output shares
  // while captured: the stream's own buffer is never used.
  if (file && (_chsize(_fileno(file), 0) != 0 || _lseeki64(_fileno(file), 0, SEEK_SET) != 0))
    file = Unavailable("the capture file in " + folder + " cannot be emptied");
  if (!file) throw NoCapture(unavailable);
  return file;
}

int StdoutCapture::SendInto(std::FILE* file) {
  const int saved = _dup(_fileno(stdout));
  if (saved >= 0 && _dup2(_fileno(file), _fileno(stdout)) == 0) return saved;
  const std::string why = std::strerror(errno);
  if (saved >= 0) _close(saved);
  throw NoCapture("standard output cannot be sent into the capture file: " + why);
}

void StdoutCapture::GiveBack(int saved) {
  _dup2(saved, _fileno(stdout));
  _close(saved);
}

size_t StdoutCapture::End() {
  const __int64 offset = _lseeki64(_fileno(stdout), 0, SEEK_CUR);
  return offset > 0 ? static_cast<size_t>(offset) : 0;
}

// Standard output given back, the descriptor's offset is the capture's own to move.
std::string StdoutCapture::ReadBack(std::FILE* file, size_t size) {
  std::string text(size, '\0');
  const int fd = _fileno(file);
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

std::string StdoutCapture::Folder() { return folder; }

}  // namespace kevhost
