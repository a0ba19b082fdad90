#include "OutputFile.h"

#include "Failure.h"
#include "WindowsText.h"
#include "Workers.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

// The rule of OutputFile.h, with MoveFileExW (replacing, written through)
// for the rename.
namespace kevhost {
namespace {

Failure CannotWrite(const std::string& path, const std::string& why) {
  return Failure(kTrouble, path, "", "cannot write: " + why);
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : _handle(handle) {}
  ~Handle() {
    if (Valid()) CloseHandle(_handle);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return _handle != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return _handle; }
  // Closes now; false when the close failed.
  bool Close() {
    const bool closed = CloseHandle(_handle);
    _handle = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE _handle;
};

// How much is written at once, between looks for ^C.
constexpr size_t kPiece = size_t(1) << 20;

// Writes all of `text`; answers 0, the error code of the failure, or
// ERROR_OPERATION_ABORTED once ^C held off by `held` came.
DWORD WriteAll(HANDLE file, const std::string& text, const EndingSignalsHeld* held = nullptr) {
  for (size_t done = 0; done < text.size();) {
    if (held && held->Came()) return ERROR_OPERATION_ABORTED;
    const DWORD chunk = static_cast<DWORD>(std::min(text.size() - done, kPiece));
    DWORD written = 0;
    if (!WriteFile(file, text.data() + done, chunk, &written, nullptr)) return GetLastError();
    done += written;
  }
  return 0;
}

void WriteInPlace(const std::string& path, const std::string& text) {
  Handle file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) throw CannotWrite(path, ErrorText(GetLastError()));
  DWORD error = WriteAll(file.Get(), text);
  if (!file.Close() && !error) error = GetLastError();
  if (error) throw CannotWrite(path, ErrorText(error));
}

// A new file of a unique name in the target's folder, open for writing.
HANDLE NewFileBeside(const std::wstring& target, std::wstring& name) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  const std::wstring base = slash == std::wstring::npos ? target : target.substr(slash + 1);
  for (;;) {
    name = folder + L"." + base + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(counter++) + L".tmp";
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

void WriteAndReplace(const std::string& path, const std::wstring& target, const std::string& text) {
  // ^C waits until the new file has replaced the target or is deleted.
  const EndingSignalsHeld held;
  std::wstring temporary;
  Handle file(NewFileBeside(target, temporary));
  if (!file.Valid()) throw CannotWrite(path, ErrorText(GetLastError()));
  DWORD error = WriteAll(file.Get(), text, &held);
  if (!error && !FlushFileBuffers(file.Get())) error = GetLastError();
  if (!file.Close() && !error) error = GetLastError();
  if (!error && held.Came()) error = ERROR_OPERATION_ABORTED;
  const DWORD replace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (!error && !MoveFileExW(temporary.c_str(), target.c_str(), replace)) error = GetLastError();
  if (!error) return;
  DeleteFileW(temporary.c_str());
  throw CannotWrite(path, ErrorText(error));
}

// Where a target that exists leads, links followed.
std::wstring FinalPath(HANDLE target) {
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(target, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0) return L"";
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length);
  }
}

// The volume and the index of the file a handle is open on; false when the
// handle is none or the system says nothing of it.
bool Identity(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  return file != INVALID_HANDLE_VALUE && file != nullptr && GetFileInformationByHandle(file, &info);
}

bool Same(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The identity of the file at `path`, links followed.
bool IdentityOf(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  Handle file(CreateFileW(Wide(path).c_str(), 0,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return Identity(file.Get(), info);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return IdentityOf(a, first) && IdentityOf(b, second) && Same(first, second);
}

bool IsStandardOutput(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION target{}, out{};
  return IdentityOf(path, target) && Identity(GetStdHandle(STD_OUTPUT_HANDLE), out) &&
         Same(target, out);
}

void WriteOutputFile(const std::string& path, const std::string& text) {
  const std::wstring wide = Wide(path);
  // Opened for nothing but a look, links followed; folders open too.
  Handle target(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!target.Valid()) {
    const DWORD error = GetLastError();
    const bool absent = error == ERROR_FILE_NOT_FOUND;
    // A link to nothing is there, but what it leads to is not.
    if (absent && GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES)
      return WriteAndReplace(path, wide, text);
    throw CannotWrite(path, absent ? "it is a link to nothing" : ErrorText(error));
  }
  const DWORD type = GetFileType(target.Get());
  if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
    target.Close();
    return WriteInPlace(path, text);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (type != FILE_TYPE_DISK || !GetFileInformationByHandle(target.Get(), &info))
    throw CannotWrite(path, "it is no file a picture can be written to");
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw CannotWrite(path, "it is a folder");
  if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) throw CannotWrite(path, "it is read-only");
  const std::wstring final = FinalPath(target.Get());
  target.Close();
  WriteAndReplace(path, final.empty() ? wide : final, text);
}

}  // namespace kevhost
