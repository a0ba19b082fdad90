#include "StdoutCapture.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace kevhost {
namespace {

// While captured, standard output is the write end of a pipe whose read end
// raises SIGIO in the capturing thread as soon as something is written into
// it. The signal is taken when the write returns, before the module goes on:
// its handler moves what the pipe holds to the capture file and counts it.
// So every byte is counted by the time the act that wrote it ends, and an
// act that printed nothing costs no call to the system to be told so.
struct Channel {
  pid_t owner = 0;  // the process they were made for: a child makes its own
  std::FILE* file = nullptr;
  int read = -1, write = -1;
};
Channel channel;
// Bytes kept in the capture file since the capture started.
std::atomic<size_t> kept{0};
static_assert(std::atomic<size_t>::is_always_lock_free, "the signal handler counts the bytes");

// Everything the pipe holds, appended to the capture file. The read end
// never blocks: an empty pipe ends the drain.
void Drain() {
  static char block[1 << 16];
  for (;;) {
    const ssize_t got = read(channel.read, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    for (ssize_t done = 0; done < got;) {
      const ssize_t n = pwrite(fileno(channel.file), block + done, static_cast<size_t>(got - done),
                               static_cast<off_t>(kept.load()));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // the file is full: the rest is lost, as a full file loses it
      done += n;
      kept += static_cast<size_t>(n);
    }
  }
}

void OnOutput(int) {
  const int saved = errno;
  Drain();
  errno = saved;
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

bool MakeChannel(Channel& c) {
  int ends[2];
  c.file = std::tmpfile();
  if (!c.file || pipe(ends) != 0) return false;
  c.read = ends[0];
  c.write = ends[1];
  // Kept from the programs the host starts.
  for (const int fd : {c.read, c.write, fileno(c.file)}) fcntl(fd, F_SETFD, FD_CLOEXEC);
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
  // when no capture is on would otherwise end it.
  return fcntl(c.read, F_SETFL, O_NONBLOCK | O_ASYNC) == 0 &&
         sigaction(SIGIO, &action, nullptr) == 0;
}

// SIGIO held off (SIG_BLOCK) or let through (SIG_UNBLOCK) in this thread.
void IoSignal(int how) {
  sigset_t io;
  sigemptyset(&io);
  sigaddset(&io, SIGIO);
  pthread_sigmask(how, &io, nullptr);
}

// What the pipe still holds moved to the file, the handler held off so
// that the two never drain at once.
void DrainHere() {
  IoSignal(SIG_BLOCK);
  Drain();
  IoSignal(SIG_UNBLOCK);
}

// The process's channel, made at its first capture, its file emptied.
bool OpenChannel() {
  if (channel.owner != getpid()) {
    channel = Channel();
    channel.owner = getpid();
    if (!MakeChannel(channel)) channel.file = nullptr;
  }
  if (!channel.file || ftruncate(fileno(channel.file), 0) != 0 || !OwnedByThisThread(channel.read))
    return false;
  // The pipe is empty: the capture before drained it as it ended.
  IoSignal(SIG_UNBLOCK);
  kept = 0;
  return true;
}

}  // namespace

StdoutCapture::StdoutCapture() {
  std::fflush(stdout);
  if (!OpenChannel()) return;
  _file = channel.file;
  _saved = dup(STDOUT_FILENO);
  if (_saved >= 0) dup2(channel.write, STDOUT_FILENO);
}

size_t StdoutCapture::Offset() {
  if (_saved < 0) return 0;
  // What the stream holds is written into the pipe, and counted, now.
  std::fflush(stdout);
  return kept.load();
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

void StdoutCapture::Restore() {
  if (_saved < 0) return;
  std::fflush(stdout);
  dup2(_saved, STDOUT_FILENO);
  close(_saved);
  _saved = -1;
  DrainHere();  // what a signal held off by the module left in the pipe
}

}  // namespace kevhost
