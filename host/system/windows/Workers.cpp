#include "Workers.h"

#include "Failure.h"

#include <windows.h>

#include <atomic>

namespace kevhost {
namespace {

std::atomic<bool> g_ending{false};

// Run on a thread of the system's: ^C and ^Break are noted and wait. A
// console closed or a session ending ends the process once the handlers
// return, whatever they answer: those go on to the system's handler.
BOOL WINAPI NoteEnding(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  g_ending = true;
  return TRUE;
}

}  // namespace

// Windows has no fork: the host starts no worker, and ^C ends it as it
// comes, but while an EndingSignalsHeld lives.
InterruptScope::InterruptScope() {}
InterruptScope::~InterruptScope() {}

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

bool Channel::Send(const std::string&) { return false; }

Workers::Workers(const std::vector<Body>&, const std::string& source) : _source(source) {
  throw Failure(kTrouble, source, "", "the Windows build starts no worker process");
}

Workers::~Workers() {}

std::optional<Workers::Message> Workers::Next() { return std::nullopt; }

void Workers::Stop() {}

bool Workers::Finish() { return true; }

int ProcessorCount() { return 1; }

}  // namespace kevhost
