#include "StdoutCapture.h"

#include "Environment.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace kevhost {
namespace {

// While captured, standard output is the write end of a pipe whose read end
// raises SIGIO in the capturing thread as soon as something is written into
// it. The signal is taken when the write returns, before the module goes on:
// its handler moves what the pipe holds to the capture file and counts it.
// So every byte is counted by the time the act that wrote it ends, and an
// act that printed nothing costs no call to the system to be told so.
//
// A module may hold the signal off. Its writes then have no handler to
// empty the pipe, and one larger than the pipe would wait forever: a
// watchdog thread looks at the pipe now and then and drains what it found
// there at its last look with no drain since. It wakes on the clock and not
// on a write (waking a thread on each write is what the signal spares). A
// module that lets the signal through has its bytes drained by the handler
// long before the watchdog could find them lying, and should the watchdog
// drain first, the handler waits for it: each act's count stays exact.
struct Channel {
  pid_t owner = 0;  // the process they were made for: a child makes its own
  std::FILE* file = nullptr;
  int store = -1;  // the file's descriptor
  int read = -1, write = -1;
};
Channel channel;
// Where the channel's file was made, and why no channel could be made, for
// the failures that say so; apart from the channel, which the watchdog reads.
std::string folder, unavailable;
// The error that kept the file from taking bytes drained since the capture
// started, or 0: those bytes are lost, and the capture says so.
std::atomic<int> lost{0};
// Bytes kept in the capture file since the capture started.
std::atomic<size_t> kept{0};
// Set while someone drains the pipe: the handler, the watchdog or DrainHere.
std::atomic<bool> draining{false};
// How many drains there were, for the watchdog to tell bytes left lying.
std::atomic<unsigned> drains{0};
// Set by the watchdog once it has started and so holds no lock.
std::atomic<bool> watching{false};
static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free &&
                  std::atomic<unsigned>::is_always_lock_free,
              "the signal handler counts the bytes and takes the pipe");
// The watchdog runs until the process ends, past the destructors of its
// statics: it touches nothing that one would take down.
static_assert(std::is_trivially_destructible_v<Channel>);
// Rare enough to cost nothing, often enough that a writer that holds the
// signal off waits two looks at most for each pipeful.
constexpr timespec kLookEvery = {0, 20 * 1000 * 1000};

// Whether this thread now has the pipe to itself, until it gives it back.
bool TakePipe() { return !draining.exchange(true, std::memory_order_acquire); }
void GivePipe() { draining.store(false, std::memory_order_release); }

// Everything the pipe holds, appended to the capture file, by the one that
// took the pipe. The read end never blocks: an empty pipe ends the drain.
void Drain() {
  static char block[1 << 16];
  for (;;) {
    const ssize_t got = read(channel.read, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t n = pwrite(channel.store, block + done, static_cast<size_t>(got - done),
                               static_cast<off_t>(kept.load()));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {  // the file is full (or its folder's medium failed): the block is lost
        lost = n < 0 ? errno : ENOSPC;
        break;
      }
      done += n;
      kept += static_cast<size_t>(n);
    }
  }
  ++drains;
}

void OnOutput(int) {
  const int saved = errno;
  // Whoever drains now is another thread (the watchdog, or DrainHere in a
  // thread of its own) and soon done: waited for, so that all this thread
  // wrote is counted by the time its write returns.
  while (!TakePipe()) {
  }
  Drain();
  GivePipe();
  errno = saved;
}

// Whether the pipe holds bytes, asked without waiting.
bool Holds(int fd) {
  pollfd in = {fd, POLLIN, 0};
  return poll(&in, 1, 0) == 1 && (in.revents & POLLIN);
}

void* Watch(void*) {
  watching = true;
  bool lying = false;  // whether the pipe held bytes at the last look
  unsigned seen = 0;   // the drains there had been by then
  for (;;) {
    nanosleep(&kLookEvery, nullptr);
    const unsigned now = drains.load();
    const bool holds = Holds(channel.read);
    if (holds && lying && now == seen && TakePipe()) {
      Drain();
      GivePipe();
    }
    lying = holds;
    seen = now;
  }
}

// The watchdog started with every signal held off in it: no handler runs
// there, so none waits for a drain of its own thread. It is detached: the
// process ends without asking it. It is waited for until it runs: a thread
// that starts may hold a lock of the allocator (a sanitizer's does), which a
// child forked meanwhile would wait for forever; once it runs, it only
// sleeps, looks and drains, which take no lock.
bool StartWatchdog() {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  watching = false;
  pthread_t watchdog;
  const bool started = pthread_create(&watchdog, nullptr, Watch, nullptr) == 0;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (!started || pthread_detach(watchdog) != 0) return false;
  while (!watching) sched_yield();
  return true;
}

// The signal sent to the thread that captures, which is the one whose
// writes raise it: its handler runs before the write returns to the writer.
bool OwnedByThisThread(int fd) {
#ifdef F_SETOWN_EX
  const f_owner_ex owner = {F_OWNER_TID, static_cast<pid_t>(syscall(SYS_gettid))};
  return fcntl(fd, F_SETOWN_EX, &owner) == 0;
#else
  return fcntl(fd, F_SETOWN, getpid()) == 0;
#endif
}

// The folder of the process's temporary files: TMPDIR's, as for any program.
std::string TemporaryFolder() {
  const std::optional<std::string> named = EnvironmentVariable("TMPDIR");
  return named && !named->empty() ? *named : "/tmp";
}

// A new file in `folder`, whose name goes at once: nothing is left behind,
// however the process ends.
std::FILE* NewCaptureFile(const std::string& in) {
  std::string name = in + "/kevhost-capture-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return nullptr;
  unlink(name.c_str());
  std::FILE* file = fdopen(fd, "w+");
  if (!file) close(fd);
  return file;
}

// Why `what` failed, as the system said it.
bool Unavailable(const std::string& what) {
  unavailable = what + ": " + std::strerror(errno);
  return false;
}

bool MakeChannel(Channel& c) {
  int ends[2];
  folder = TemporaryFolder();
  c.file = NewCaptureFile(folder);
  if (!c.file)
    return Unavailable("no file can be made in " + folder + (folder == "/tmp" ? "" : " (TMPDIR)"));
  if (pipe(ends) != 0) return Unavailable("no pipe can be made");
  c.store = fileno(c.file);
  c.read = ends[0];
  c.write = ends[1];
  // Kept from the programs the host starts.
  for (const int fd : {c.read, c.write, c.store}) fcntl(fd, F_SETFD, FD_CLOEXEC);
#ifdef F_SETPIPE_SZ
  // Room for a large print at once: a write that fills the pipe returns
  // early (the signal is pending), and the writer's loop writes the rest.
  fcntl(c.write, F_SETPIPE_SZ, 1 << 20);
#endif
  struct sigaction action = {};
  action.sa_handler = OnOutput;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // The handler stays for the life of the process: a SIGIO from the pipe
  // when no capture is on would otherwise end it. No channel without its
  // watchdog: a write into it could wait forever.
  if (fcntl(c.read, F_SETFL, O_NONBLOCK | O_ASYNC) != 0 || sigaction(SIGIO, &action, nullptr) != 0)
    return Unavailable("the pipe cannot signal its writes");
  return StartWatchdog() || Unavailable("no thread can watch the pipe");
}

sigset_t IoSignal() {
  sigset_t io;
  sigemptyset(&io);
  sigaddset(&io, SIGIO);
  return io;
}

// `work` done with the pipe taken by this thread, the handler held off in
// it meanwhile (it would wait for this very thread); the thread's signal
// mask as it was afterwards.
template <class Work>
void WithPipeTaken(const Work& work) {
  const sigset_t io = IoSignal();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &io, &before);
  while (!TakePipe()) sched_yield();
  work();
  GivePipe();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// What the pipe still holds moved to the file.
void DrainHere() { WithPipeTaken(Drain); }

// The process's channel, made at its first capture, its file emptied; false,
// with why in `unavailable`, when there is none.
bool OpenChannel() {
  if (channel.owner != getpid()) {
    // A child of a fork: no watchdog came with it, and the parent's may
    // have had the pipe as it forked.
    draining = false;
    channel = Channel();
    channel.owner = getpid();
    if (!MakeChannel(channel)) channel.file = nullptr;
  }
  if (!channel.file) return false;
  if (!OwnedByThisThread(channel.read)) return Unavailable("the pipe's signal cannot be had");
  // The pipe is empty: the capture before drained it as it ended. A writer
  // that went on writing into it after that is drained by the watchdog,
  // never while the file is emptied.
  bool emptied = false;
  WithPipeTaken([&emptied] {
    emptied = ftruncate(channel.store, 0) == 0;
    kept = 0;
    lost = 0;
  });
  if (!emptied) return Unavailable("the file in " + folder + " cannot be emptied");
  const sigset_t io = IoSignal();
  pthread_sigmask(SIG_UNBLOCK, &io, nullptr);
  return true;
}

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  if (!OpenChannel()) throw NoCapture(unavailable);
  _saved = dup(STDOUT_FILENO);
  if (_saved < 0 || dup2(channel.write, STDOUT_FILENO) < 0) {
    Unavailable("standard output cannot be sent into the pipe");
    if (_saved >= 0) close(_saved);
    _saved = -1;
    throw NoCapture(unavailable);
  }
  _file = channel.file;
}

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  // What the stream holds is written into the pipe, and counted, now.
  std::fflush(stdout);
  ThrowIfLost();
  return kept.load();
}

void StdoutCapture::ThrowIfLost() const {
  if (const int error = lost.load())
    throw NotAllKept("the capture file in " + folder + " took no more: " + std::strerror(error));
}

std::string StdoutCapture::ReadBack(size_t size) const {
  std::string text(size, '\0');
  size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(fileno(_file), &text[got], size - got, static_cast<off_t>(got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

size_t StdoutCapture::Restore() {
  if (_saved < 0) return 0;
  std::fflush(stdout);
  dup2(_saved, STDOUT_FILENO);
  close(_saved);
  _saved = -1;
  DrainHere();  // what a signal held off by the module left in the pipe
  return kept.load();
}

}  // namespace kevhost
