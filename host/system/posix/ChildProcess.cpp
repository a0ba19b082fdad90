#include "ChildProcess.h"

#include "Failure.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace kevhost {
namespace {

constexpr size_t kErrorsKept = 16 * 1024;

void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

[[noreturn]] void BeChild(const std::function<std::string()>& work, int answerFd, int errorFd) {
  dup2(errorFd, STDERR_FILENO);
  int status = 0;
  try {
    WriteAll(answerFd, work());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kevhost: the run stopped: %s\n", e.what());
    status = 3;
  }
  // Straight out: the parent's buffers and exit handlers are the parent's.
  _exit(status);
}

// Reads both pipes until the child closes them or the time is up; false when it is up.
bool Drain(int answerFd, int errorFd, std::string& answer, std::string& errors,
           int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  pollfd fds[2] = {{answerFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
  std::string* into[2] = {&answer, &errors};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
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
        fds[i].fd = -1;
        --open;
      } else if (i == 0 || into[i]->size() < kErrorsKept) {
        into[i]->append(buffer, static_cast<size_t>(n));
      }
    }
  }
  return true;
}

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

}  // namespace

bool ChildProcessesBuilt() { return true; }

ChildEnd RunInChild(const std::function<std::string()>& work, int timeoutSeconds,
                    const std::string& source) {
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
  std::string answer;
  end.timedOut = !Drain(answerPipe[0], errorPipe[0], answer, end.errors, timeoutSeconds);
  if (end.timedOut) kill(child, SIGKILL);
  close(answerPipe[0]);
  close(errorPipe[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) end.signal = SignalName(WTERMSIG(status));
  if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
  end.finished = !end.timedOut && WIFEXITED(status) && end.exitStatus == 0;
  if (end.finished) end.answer = std::move(answer);
  return end;
}

}  // namespace kevhost
