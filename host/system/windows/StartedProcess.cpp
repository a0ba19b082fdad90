#include "StartedProcess.h"

#include "Failure.h"
#include "ModuleLocation.h"
#include "WindowsText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace kevhost {
namespace {

// The code Kill ends a process with, read back as SIGKILL.
constexpr DWORD kKilled = 0xC0000000 | 9;
// abort() ends a started process with this code (a fail-fast's), read back as SIGABRT.
constexpr DWORD kAborted = 0xC0000409;

// The exceptions that end a process, by the signal a POSIX system ends it with for the same fault.
struct EndingRow {
  DWORD code;
  const char* signal;
};
const EndingRow kEndings[] = {
    {kKilled, "SIGKILL"},    {kAborted, "SIGABRT"}, {0xC0000005, "SIGSEGV"},  // access violation
    {0xC00000FD, "SIGSEGV"},                                                  // stack overflow
    {0xC0000006, "SIGBUS"},                                                   // in-page error
    {0x80000002, "SIGBUS"},                                                   // misaligned data
    {0xC000001D, "SIGILL"},                                                   // illegal instruction
    {0xC0000096, "SIGILL"},   // privileged instruction
    {0xC0000094, "SIGFPE"},   // integer division by zero
    {0xC0000095, "SIGFPE"},   // integer overflow
    {0xC000008E, "SIGFPE"},   // float division by zero
    {0xC0000090, "SIGFPE"},   // float invalid operation
    {0x80000003, "SIGTRAP"},  // breakpoint
    {0xC000013A, "SIGINT"},   // ^C
};

ProcessEnd EndOf(DWORD code) {
  for (const EndingRow& row : kEndings)
    if (row.code == code) return {row.signal, 0};
  return {"", static_cast<int>(code)};
}

// One argument as the started program's runtime splits its command line:
// quoted, its quotes and the backslashes before them escaped.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// Every started process is in it, and goes when this process does.
HANDLE Job() {
  static const HANDLE job = [] {
    HANDLE made = CreateJobObjectW(nullptr, nullptr);
    if (made) {
      JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
      limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
      SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    return made;
  }();
  return job;
}

void Read(HANDLE handle, size_t key, bool errors, Inbox& inbox) {
  char buffer[65536];
  DWORD n = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) && n > 0)
    inbox.Put({key, errors, false, std::string(buffer, n)});
  CloseHandle(handle);
  inbox.Put({key, errors, true, {}});
}

bool WriteAll(HANDLE handle, const std::string& data) {
  for (size_t done = 0; done < data.size();) {
    DWORD n = 0;
    const DWORD size = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1 << 20));
    if (!WriteFile(handle, data.data() + done, size, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

// A pipe whose end `inherited` (0 read, 1 write) the started process takes.
bool MakePipe(HANDLE ends[2], int inherited) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
  if (!CreatePipe(&ends[0], &ends[1], &attributes, 0)) return false;
  SetHandleInformation(ends[inherited], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return true;
}

void CloseAll(HANDLE (&pipes)[3][2]) {
  for (auto& p : pipes)
    for (HANDLE& h : p)
      if (h) CloseHandle(h), h = nullptr;
}

[[noreturn]] void EndAs(DWORD code) {
  TerminateProcess(GetCurrentProcess(), code);
  ExitProcess(code);
}

LONG WINAPI EndOnException(EXCEPTION_POINTERS* exception) {
  EndAs(exception->ExceptionRecord->ExceptionCode);
}

void EndOnAbort(int) {
  std::fflush(stderr);
  EndAs(kAborted);
}

}  // namespace

struct StartedProcess::Os {
  HANDLE process = nullptr;
  HANDLE input = nullptr;
  std::optional<ProcessEnd> end;
  std::vector<std::thread> readers;
};

StartedProcess::StartedProcess(const std::vector<std::string>& arguments, size_t key, Inbox& inbox,
                               const std::string& source)
    : _os(std::make_unique<Os>()) {
  HANDLE pipes[3][2] = {};  // input, channel, errors
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE null = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                            OPEN_EXISTING, 0, nullptr);
  if (null == INVALID_HANDLE_VALUE || !MakePipe(pipes[0], 0) || !MakePipe(pipes[1], 1) ||
      !MakePipe(pipes[2], 1)) {
    const DWORD error = GetLastError();
    if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
    CloseAll(pipes);
    throw Failure(kTrouble, source, "", "pipe: " + ErrorText(error));
  }
  const std::wstring program = Wide(ProgramFile());
  std::wstring line = Quoted(program);
  for (const std::string& argument : arguments) line += L" " + Quoted(Wide(argument));
  line += L" " + std::to_wstring(reinterpret_cast<uintptr_t>(pipes[1][1]));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = pipes[0][0];
  startup.hStdOutput = null;
  startup.hStdError = pipes[2][1];
  PROCESS_INFORMATION started{};
  // A start refused now and then by a loaded system is tried again, twice.
  BOOL made = FALSE;
  DWORD error = 0;
  for (int attempt = 1; attempt <= 3 && !made; ++attempt) {
    if (attempt > 1) Sleep(static_cast<DWORD>(50 * attempt));
    made = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                          CREATE_NEW_PROCESS_GROUP | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                          &started);
    error = GetLastError();
  }
  CloseHandle(null);
  for (HANDLE* theirs : {&pipes[0][0], &pipes[1][1], &pipes[2][1]}) {
    CloseHandle(*theirs);
    *theirs = nullptr;
  }
  if (!made) {
    CloseAll(pipes);
    throw Failure(kTrouble, source, "", "cannot start " + Utf8(program) + ": " + ErrorText(error));
  }
  if (Job()) AssignProcessToJobObject(Job(), started.hProcess);
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  _os->process = started.hProcess;
  _os->input = pipes[0][1];
  _os->readers.emplace_back(Read, pipes[1][0], key, false, std::ref(inbox));
  _os->readers.emplace_back(Read, pipes[2][0], key, true, std::ref(inbox));
}

StartedProcess::~StartedProcess() {
  Kill();
  Wait();
  CloseInput();
  for (std::thread& reader : _os->readers) reader.join();
  CloseHandle(_os->process);
}

bool StartedProcess::Send(const std::string& message) {
  return _os->input && WriteAll(_os->input, Framed(message));
}

void StartedProcess::CloseInput() {
  if (_os->input) CloseHandle(_os->input);
  _os->input = nullptr;
}

void StartedProcess::Kill() {
  if (!_os->end) TerminateProcess(_os->process, kKilled);
}

ProcessEnd StartedProcess::Wait() {
  if (_os->end) return *_os->end;
  WaitForSingleObject(_os->process, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(_os->process, &code);
  _os->end = EndOf(code);
  return *_os->end;
}

std::optional<std::string> ReadParentMessage() {
  static std::string pending;
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  for (;;) {
    if (std::optional<std::string> message = TakeFramed(pending)) return message;
    char buffer[65536];
    DWORD n = 0;
    if (!ReadFile(input, buffer, sizeof buffer, &n, nullptr) || n == 0) return std::nullopt;
    pending.append(buffer, n);
  }
}

Channel ParentChannel(const std::string& number) {
  const uintptr_t handle = std::stoull(number);
  return Channel(_open_osfhandle(static_cast<intptr_t>(handle), _O_BINARY));
}

void BecomeStartedProcess() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(&EndOnException);
  std::signal(SIGABRT, &EndOnAbort);
}

void WriteErrors(const std::string& text) {
  std::fflush(stderr);
  WriteAll(GetStdHandle(STD_ERROR_HANDLE), text);
}

}  // namespace kevhost
