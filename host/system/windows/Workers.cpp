#include "Workers.h"

#include "Failure.h"
#include "StartedProcess.h"

#include <windows.h>

#include <io.h>

#include <algorithm>

#include <atomic>

namespace kevhost {
namespace {

std::atomic<bool> g_ending{false};
std::atomic<bool> g_interrupted{false};

BOOL WINAPI NoteInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  g_interrupted = true;
  return TRUE;
}

// Run on a thread of the system's: ^C and ^Break are noted and wait. A
// console closed or a session ending ends the process once the handlers
// return, whatever they answer: those go on to the system's handler.
BOOL WINAPI NoteEnding(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  g_ending = true;
  return TRUE;
}

}  // namespace

// ^C and ^Break are noted meanwhile, on a thread of the system's; the
// processes the sweep starts are in groups of their own, which the console
// does not tell.
InterruptScope::InterruptScope() {
  g_interrupted = false;
  SetConsoleCtrlHandler(&NoteInterrupt, TRUE);
}
InterruptScope::~InterruptScope() { SetConsoleCtrlHandler(&NoteInterrupt, FALSE); }

bool InterruptCame() { return g_interrupted; }

EndingSignalsHeld::EndingSignalsHeld() {
  g_ending = false;
  SetConsoleCtrlHandler(&NoteEnding, TRUE);
}

// Ends the process as the system's handler does.
EndingSignalsHeld::~EndingSignalsHeld() {
  SetConsoleCtrlHandler(&NoteEnding, FALSE);
  if (g_ending) ExitProcess(STATUS_CONTROL_C_EXIT);
}

bool EndingSignalsHeld::Came() const { return g_ending; }

bool Channel::Send(const std::string& message) {
  const std::string framed = Framed(message);
  for (size_t done = 0; done < framed.size();) {
    const unsigned size = static_cast<unsigned>(std::min<size_t>(framed.size() - done, 1 << 20));
    const int n = _write(_fd, framed.data() + done, size);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Windows has no fork: the sweep starts its workers anew (StartedProcess.h).
Workers::Workers(const std::vector<Body>&, const std::string& source) : _source(source) {
  throw Failure(kTrouble, source, "", "the Windows build forks no worker process");
}

Workers::~Workers() {}

std::optional<Workers::Message> Workers::Next() { return std::nullopt; }

void Workers::Stop() {}

bool Workers::Finish() { return true; }

int ProcessorCount() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwNumberOfProcessors > 0 ? static_cast<int>(system.dwNumberOfProcessors) : 1;
}

}  // namespace kevhost
