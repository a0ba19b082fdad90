// Worker processes started from this one as it is, each with a channel of
// messages back to it. They and every process they start make a process
// group of their own, so that they can be stopped at once; none outlives
// its parent, and the parent reaps whatever of them is left, so that no
// child is left behind. While an InterruptScope lives, SIGINT (^C) does
// not end this process: it ends the wait for the workers' next message
// instead (Interrupted()). While an EndingSignalsHeld lives, no signal
// ends it before the work in hand has undone itself.
#ifndef Workers_h
#define Workers_h

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kevhost {

// SIGINT noted instead of taken, from construction to destruction. A
// process forked meanwhile holds it off as well until it becomes a worker.
class InterruptScope {
 public:
  InterruptScope();
  ~InterruptScope();
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;
};

// The signals that end this process from outside (a terminal gone, ^C, ^\,
// kill; on Windows ^C and ^Break) or at a limit of the system (processor
// time, file size) held off in this thread, from construction to
// destruction, for work that must not be left half done, such as a file
// written beside its target; the host's other threads hold every signal off
// or have ended by then. One that came meanwhile takes effect as the scope
// ends, after the work has seen it (Came()) and undone itself. SIGXFSZ, which
// a write past the file size limit raises, is dropped instead: that write
// failed (EFBIG), and the work says so.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  // Whether a signal came that will end the process: the work had better be given up.
  bool Came() const;

 private:
  unsigned _heldBefore = 0;  // which of them the thread held off already, one bit each
};

// A worker's end of its channel: each Send is one message.
class Channel {
 public:
  explicit Channel(int fd) : _fd(fd) {}
  // False when the message could not be sent whole (the parent is gone).
  bool Send(const std::string& message);

 private:
  int _fd;
};

class Workers {
 public:
  using Body = std::function<void(Channel& channel)>;
  // Starts a worker per body; a worker ends when its body returns (status
  // 0) or throws (status 3, the exception's text on standard error). Throws
  // Failure (trouble) of `source` when no process can be started.
  Workers(const std::vector<Body>& bodies, const std::string& source);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  struct Message {
    size_t worker;
    std::string text;
  };
  // The next message of any worker, in the order they came; none once every
  // worker has closed its channel, or once SIGINT came within an
  // InterruptScope (Interrupted()).
  std::optional<Message> Next();
  bool Interrupted() const { return _interrupted; }
  // Kills every worker and every process they started, and reaps them.
  void Stop();
  // Waits for the workers to end; false when one did not end with status 0.
  bool Finish();

 private:
  struct Worker {
    int pid = -1;
    int fd = -1;
    std::string pending;  // what came of the message being read
  };
  std::vector<Worker> _workers;
  int _group = 0;
  bool _interrupted = false;
  std::string _source;
};

// The processors this process may run on.
int ProcessorCount();

}  // namespace kevhost

#endif
