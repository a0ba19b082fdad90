/*
 * Starts this same program again as a process of its own and talks with it over three pipes:
 * framed messages go in on its standard input, and what it sends comes back on a channel
 * descriptor and on standard error. Two reader threads, one for each incoming pipe, put what
 * arrives into the caller's inbox under the given key, so the inbox must outlive the object. The
 * free functions at the end are the started process's own side of this.
 */
#include "StartedProcess.h"

#include "Failure.h"
#include "ModuleLocation.h"
#include "Pipes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace kevhost {
namespace {

// The descriptor the started process finds its channel at.
constexpr int kChannelFd = 3;

void CloseBoth(int fds[2]) {
  for (int i = 0; i < 2; ++i)
    if (fds[i] >= 0) close(fds[i]);
}

// Hands everything read from `fd` to the inbox, then its end.
void Read(int fd, size_t key, bool errors, Inbox& inbox) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    inbox.Put({key, errors, false, std::string(buffer, static_cast<size_t>(n))});
  }
  close(fd);
  // A failed read counts as the end too, so the end is put once for each pipe, after everything
  // else from it.
  inbox.Put({key, errors, true, {}});
}

// The started process: its pipes on 0, 2 and kChannelFd, the null device on
// 1, a group of its own, default signals and none held off.
struct Spawning {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  Spawning(int input, int channel, int errors) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    // Last, since 3 may itself be one of the ends above: with 0 to 2 open, the first pipe can get
    // 3 and 4, and its 3 must be copied to 0 before it is overwritten.
    posix_spawn_file_actions_adddup2(&actions, channel, kChannelFd);
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~Spawning() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

}  // namespace

struct StartedProcess::Os {
  pid_t pid = -1;
  int input = -1;
  std::optional<ProcessEnd> end;
  std::vector<std::thread> readers;
};

StartedProcess::StartedProcess(const std::vector<std::string>& arguments, size_t key, Inbox& inbox,
                               const std::string& source)
    : _os(std::make_unique<Os>()) {
  int pipes[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};  // input, channel, errors
  for (auto& p : pipes)
    if (pipe2(p, O_CLOEXEC) != 0) {
      const int error = errno;
      for (auto& q : pipes) CloseBoth(q);
      throw Failure(kTrouble, source, "", std::string("pipe: ") + std::strerror(error));
    }
  const std::string program = ProgramFile();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.push_back(std::to_string(kChannelFd));
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, which must be complete by now and outlive the
  // spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int error = 0;
  {
    const Spawning spawning(pipes[0][0], pipes[1][1], pipes[2][1]);
    error = posix_spawn(&_os->pid, program.c_str(), &spawning.actions, &spawning.attributes,
                        argv.data(), environ);
  }
  // Were the host to keep its copies of the writing ends, the readers would never see the end of
  // their pipes.
  close(pipes[0][0]);
  close(pipes[1][1]);
  close(pipes[2][1]);
  _os->input = pipes[0][1];
  if (error != 0) {
    // No destructor runs when a constructor throws, so the host's ends are closed here.
    close(pipes[0][1]);
    close(pipes[1][0]);
    close(pipes[2][0]);
    _os->input = -1;
    throw Failure(kTrouble, source, "", "cannot start " + program + ": " + std::strerror(error));
  }
  _os->readers.emplace_back(Read, pipes[1][0], key, false, std::ref(inbox));
  _os->readers.emplace_back(Read, pipes[2][0], key, true, std::ref(inbox));
}

StartedProcess::~StartedProcess() {
  Kill();
  Wait();
  CloseInput();
  for (std::thread& reader : _os->readers) reader.join();
}

bool StartedProcess::Send(const std::string& message) {
  if (_os->input < 0) return false;
  // A process gone raises SIGPIPE at the write, which is this one's to drop.
  sigset_t pipe, before;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  const bool sent = posix::SendMessage(_os->input, message);
  // The signal was held off, so it is still pending; it is taken before the old mask returns,
  // which could deliver it.
  if (!sent && errno == EPIPE) {
    const timespec now{};
    sigtimedwait(&pipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return sent;
}

void StartedProcess::CloseInput() {
  if (_os->input >= 0) close(_os->input);
  _os->input = -1;
}

// Once the process has been waited for, its number may belong to another, so a recorded end keeps
// the signal back.
void StartedProcess::Kill() {
  if (!_os->end && _os->pid > 0) kill(_os->pid, SIGKILL);
}

// Reaps the process once and remembers its end, so later calls, the destructor's included, get the
// same answer.
ProcessEnd StartedProcess::Wait() {
  if (_os->end || _os->pid <= 0) return _os->end.value_or(ProcessEnd{});
  int status = 0;
  while (waitpid(_os->pid, &status, 0) < 0 && errno == EINTR) {
  }
  ProcessEnd end;
  if (WIFSIGNALED(status)) end.signal = posix::SignalName(WTERMSIG(status));
  if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
  _os->end = end;
  return end;
}

// Bytes beyond one message stay in `pending` for the next call, which looks there before it reads:
// one read may bring two messages. A message cut off by the end of input is not returned.
std::optional<std::string> ReadParentMessage() {
  static std::string pending;
  for (;;) {
    if (std::optional<std::string> message = TakeFramed(pending)) return message;
    char buffer[65536];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending.append(buffer, static_cast<size_t>(n));
  }
}

Channel ParentChannel(const std::string& number) { return Channel(std::stoi(number)); }

void BecomeStartedProcess() {
  // The kernel ties this to the thread that started the process: that thread's end kills it too.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Its parent went before it could be told to follow.
  if (getppid() == 1) _exit(1);
}

void WriteErrors(const std::string& text) {
  std::fflush(stderr);
  posix::WriteAll(STDERR_FILENO, text.data(), text.size());
}

}  // namespace kevhost
