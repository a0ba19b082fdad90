// Processes of this program started anew (its own executable, other
// arguments), where a process cannot be forked from this one as it is.
// Each has three pipes: its standard input, which this process writes
// messages to; a channel of messages back, whose number it is given as its
// last argument; and its standard error. Its standard output is the null
// device. What comes back on the channel and on standard error comes to one
// Inbox, read by threads of the inbox's own, so that one wait serves every
// process, with a deadline. A started process is in a group of its own,
// away from the terminal's ^C, and does not outlive this one.
#ifndef StartedProcess_h
#define StartedProcess_h

#include "Workers.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {

// A message framed as the pipes carry it: its length in eight bytes, then
// its text, so that the reader knows when it has one whole.
std::string Framed(const std::string& text);
// Takes a whole message off the front of what was read so far, when one is there.
std::optional<std::string> TakeFramed(std::string& pending);

// What came from a started process: bytes of its channel or of its
// standard error, or the end of one of them (empty `bytes`, `closed`).
struct Arrival {
  size_t process = 0;  // the key it was started with
  bool errors = false;
  bool closed = false;
  std::string bytes;
};

class Inbox {
 public:
  // The next arrival, in the order they came; none once `deadline` has
  // passed or, when `interruptible`, SIGINT (^C) came within an InterruptScope.
  std::optional<Arrival> Next(std::chrono::steady_clock::time_point deadline, bool interruptible);
  void Put(Arrival arrival);

 private:
  std::mutex _mutex;
  std::condition_variable _came;
  std::deque<Arrival> _arrivals;
};

// How a started process ended: its exit status, or the signal that ended
// it ("SIGSEGV"; on Windows the signal that the exception which ended it
// stands for).
struct ProcessEnd {
  std::string signal;
  int exitStatus = 0;
};

class StartedProcess {
 public:
  // Starts this program with `arguments` and the channel's number after
  // them; what comes back goes to `inbox`, as from `key`. Throws Failure
  // (trouble) of `source` when no process can be started.
  StartedProcess(const std::vector<std::string>& arguments, size_t key, Inbox& inbox,
                 const std::string& source);
  // Kills the process if it still runs, and waits for it and for its readers.
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  // Writes one message to its standard input; false once it is gone.
  bool Send(const std::string& message);
  // Closes its standard input: it reads no more.
  void CloseInput();
  void Kill();
  // Waits for it to end.
  ProcessEnd Wait();

  struct Os;

 private:
  std::unique_ptr<Os> _os;
};

// In a process started so: the messages its parent writes to its standard
// input, one at a time; none once the parent closed it or is gone.
std::optional<std::string> ReadParentMessage();
// Its channel to the parent, from the number it was given.
Channel ParentChannel(const std::string& number);
// Makes it such that it ends with its parent, and that a crash ends it at
// once, its end saying which (on Windows, where a crash would otherwise
// wait for a debugger, and abort() would end it with status 3).
void BecomeStartedProcess();
// Writes `text` to standard error at once, after what the C stream holds.
void WriteErrors(const std::string& text);

// Whether SIGINT (^C; on Windows ^C or ^Break) came within the InterruptScope
// that lives, in any thread.
bool InterruptCame();

}  // namespace kevhost

#endif
