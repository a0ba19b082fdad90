#include "Workers.h"

#include "Failure.h"
#include "Pipes.h"
#include "StartedProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

namespace kevhost {
namespace {

volatile sig_atomic_t g_interrupted = 0;
void NoteInterrupt(int) { g_interrupted = 1; }

void MaskInterrupt(int how) {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(how, &interrupt, nullptr);
}

// In a new worker: in the workers' group (`group` 0: leading it), default
// signals, gone with its parent.
void BecomeWorker(pid_t parent, pid_t group) {
  setpgid(0, group);
  std::signal(SIGINT, SIG_DFL);
  MaskInterrupt(SIG_UNBLOCK);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before the prctl call sends no death signal, so a changed parent is looked
  // for afterwards.
  if (getppid() != parent) _exit(1);
}

[[noreturn]] void RunWorker(const Workers::Body& body, int fd, pid_t parent, pid_t group) {
  BecomeWorker(parent, group);
  int status = 0;
  try {
    Channel channel(fd);
    body(channel);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kevhost: a worker stopped: %s\n", e.what());
    status = 3;
  }
  std::fflush(stderr);
  // Straight out: the parent's buffers and exit handlers are the parent's.
  _exit(status);
}

// The signals EndingSignalsHeld holds off, one bit of its _heldBefore each.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXCPU, SIGXFSZ};

// Takes the signal if it is pending, without waiting for it.
void DropPending(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  const timespec now{};
  sigtimedwait(&set, nullptr, &now);
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending, before;
  sigemptyset(&ending);
  for (const int signal : kEndingSignals) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (sigismember(&before, kEndingSignals[i])) _heldBefore |= 1u << i;
}

EndingSignalsHeld::~EndingSignalsHeld() {
  sigset_t released;
  sigemptyset(&released);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (!(_heldBefore & (1u << i))) sigaddset(&released, kEndingSignals[i]);
  // A SIGXFSZ that came meanwhile is the failed write's, which says so.
  if (sigismember(&released, SIGXFSZ)) DropPending(SIGXFSZ);
  pthread_sigmask(SIG_UNBLOCK, &released, nullptr);
}

bool EndingSignalsHeld::Came() const {
  sigset_t pending;
  sigpending(&pending);
  for (const int signal : kEndingSignals)
    if (signal != SIGXFSZ && sigismember(&pending, signal)) return true;
  return false;
}

InterruptScope::InterruptScope() {
  g_interrupted = 0;
  struct sigaction action {};
  action.sa_handler = &NoteInterrupt;
  sigaction(SIGINT, &action, nullptr);
  // Taken only while waiting for a message (Workers::Next).
  MaskInterrupt(SIG_BLOCK);
}

InterruptScope::~InterruptScope() {
  std::signal(SIGINT, SIG_DFL);
  MaskInterrupt(SIG_UNBLOCK);
}

// SIGINT is held off in every thread meanwhile: one that came is pending,
// and taken here.
bool InterruptCame() {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  const timespec now{};
  if (sigtimedwait(&interrupt, nullptr, &now) == SIGINT) g_interrupted = 1;
  return g_interrupted != 0;
}

bool Channel::Send(const std::string& message) { return posix::SendMessage(_fd, message); }

Workers::Workers(const std::vector<Body>& bodies, const std::string& source) : _source(source) {
  // Whatever the workers leave orphaned comes back here to be reaped.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t self = getpid();
  for (const Body& body : bodies) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      const int error = errno;
      // The destructor does not run for a constructor that throws, so the workers already started
      // are ended here.
      Stop();
      throw Failure(kTrouble, _source, "", std::string("pipe: ") + std::strerror(error));
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (const Worker& w : _workers) close(w.fd);
      RunWorker(body, fds[1], self, _group);
    }
    const int error = errno;
    // With the parent's write end left open, read would never report the end of the pipe and Next
    // would wait forever.
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      Stop();
      throw Failure(kTrouble, _source, "", std::string("fork: ") + std::strerror(error));
    }
    // The first worker leads the group; each joins it from both sides, so
    // that it is in before either goes on.
    if (_group == 0) _group = pid;
    setpgid(pid, _group);
    _workers.push_back({pid, fds[0], {}});
  }
}

Workers::~Workers() { Stop(); }

std::optional<Workers::Message> Workers::Next() {
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<size_t> which;
    for (size_t i = 0; i < _workers.size(); ++i) {
      // Messages already received go out first, before an interrupt is heeded and even after their
      // pipe has closed.
      if (std::optional<std::string> text = posix::TakeMessage(_workers[i].pending))
        return Message{i, std::move(*text)};
      if (_workers[i].fd >= 0) {
        fds.push_back({_workers[i].fd, POLLIN, 0});
        which.push_back(i);
      }
    }
    if (fds.empty() || g_interrupted) {
      _interrupted = g_interrupted != 0;
      return std::nullopt;
    }
    // SIGINT is let through only inside ppoll, which swaps the mask and waits in one step. One
    // that arrives after the check of g_interrupted stays pending, breaks the wait with EINTR, and
    // the next round sees the flag.
    sigset_t waiting;
    sigprocmask(SIG_SETMASK, nullptr, &waiting);
    sigdelset(&waiting, SIGINT);
    if (ppoll(fds.data(), fds.size(), nullptr, &waiting) < 0) {
      if (errno == EINTR) continue;
      throw Failure(kTrouble, _source, "", std::string("poll: ") + std::strerror(errno));
    }
    for (size_t k = 0; k < fds.size(); ++k) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = _workers[which[k]];
      char buffer[65536];
      const ssize_t n = read(w.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        w.pending.append(buffer, static_cast<size_t>(n));
      } else {
        close(w.fd);
        w.fd = -1;
      }
    }
  }
}

void Workers::Stop() {
  if (_group != 0) kill(-_group, SIGKILL);
  for (Worker& w : _workers) {
    if (w.fd >= 0) close(w.fd);
    w.fd = -1;
  }
  // The workers, and what they left orphaned, which comes back here.
  while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  _workers.clear();
  _group = 0;
}

// Call it once Next has run out of messages: a worker blocked on a full pipe that nobody reads
// would not exit. A worker ended by a signal counts as failed, like one with a nonzero status.
bool Workers::Finish() {
  bool clean = true;
  for (Worker& w : _workers) {
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    clean = clean && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  Stop();
  return clean;
}

int ProcessorCount() {
  cpu_set_t set;
  // Counts the processors this process may run on: pinned to 2 of 16, it answers 2.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace kevhost
