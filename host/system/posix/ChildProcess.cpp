#include "ChildProcess.h"

#include "Failure.h"
#include "Pipes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace kevhost {
namespace {

// Compared before a read is appended, so more may be kept: with 16383 bytes held, a whole further
// read still goes in.
constexpr size_t kErrorsKept = 16 * 1024;

[[noreturn]] void BeChild(const std::function<std::string()>& work, int answerFd, int errorFd) {
  dup2(errorFd, STDERR_FILENO);
  // Gone with its parent, even when the parent was killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = 0;
  try {
    posix::SendMessage(answerFd, work());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kevhost: the run stopped: %s\n", e.what());
    status = 3;
  }
  // Straight out: the parent's buffers and exit handlers are the parent's.
  _exit(status);
}

// Reads both pipes until the answer is whole, or the child closes them, or
// the time is up; false when it is up.
bool Drain(int answerFd, int errorFd, std::optional<std::string>& answer, std::string& errors,
           int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  pollfd fds[2] = {{answerFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
  std::string received[2];
  int open = 2;
  while (open > 0 && !answer) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Less than a millisecond left is cut to 0 and counts as time up.
    if (left.count() <= 0) return false;
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ready == 0 ? false : true;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // poll passes over a negative descriptor; left in place, a closed pipe would wake it at
        // once every time.
        fds[i].fd = -1;
        --open;
      } else if (i == 0 || received[i].size() < kErrorsKept) {
        received[i].append(buffer, static_cast<size_t>(n));
      }
    }
    if (!answer) answer = posix::TakeMessage(received[0]);
  }
  errors = std::move(received[1]);
  return true;
}

// Children that handed back their answer whole and were left to exit on their own.
std::vector<pid_t>& Exiting() {
  static std::vector<pid_t> pids;
  return pids;
}

// Reaps those of them that are gone, without waiting for the others.
void ReapExited() {
  std::vector<pid_t>& exiting = Exiting();
  for (size_t i = 0; i < exiting.size();)
    if (waitpid(exiting[i], nullptr, WNOHANG) != 0) {
      // The last entry fills the gap, so i stays where it is to look at that one next.
      exiting[i] = exiting.back();
      exiting.pop_back();
    } else {
      ++i;
    }
}

}  // namespace

std::string posix::SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

bool ChildProcessesBuilt() { return true; }

ChildEnd RunInChild(const std::function<std::string()>& work, int timeoutSeconds,
                    const std::string& source) {
  ReapExited();
  const auto failure = [&](const char* what, int error) {
    return Failure(kTrouble, source, "", std::string(what) + ": " + std::strerror(error));
  };
  int answerPipe[2], errorPipe[2];
  if (pipe2(answerPipe, O_CLOEXEC) != 0) throw failure("pipe", errno);
  if (pipe2(errorPipe, O_CLOEXEC) != 0) {
    const int error = errno;
    close(answerPipe[0]);
    close(answerPipe[1]);
    throw failure("pipe", error);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) BeChild(work, answerPipe[1], errorPipe[1]);
  const int forkError = errno;
  close(answerPipe[1]);
  close(errorPipe[1]);
  if (child < 0) {
    close(answerPipe[0]);
    close(errorPipe[0]);
    throw failure("fork", forkError);
  }
  ChildEnd end;
  std::optional<std::string> answer;
  end.timedOut = !Drain(answerPipe[0], errorPipe[0], answer, end.errors, timeoutSeconds);
  if (end.timedOut) kill(child, SIGKILL);
  close(answerPipe[0]);
  close(errorPipe[0]);
  if (answer && !end.timedOut) {
    Exiting().push_back(child);
    end.finished = true;
    end.answer = std::move(*answer);
    return end;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) end.signal = posix::SignalName(WTERMSIG(status));
  if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
  return end;
}

// Unlike ReapExited, this blocks until each listed child has ended.
void ReapChildren() {
  for (pid_t child : Exiting())
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  Exiting().clear();
}

}  // namespace kevhost
