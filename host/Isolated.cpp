#include "Isolated.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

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

// The record goes as its length, eight bytes, then its text, so that the
// parent has it whole without waiting for the child's end.
constexpr size_t kLengthBytes = sizeof(uint64_t);

[[noreturn]] void BeChild(const std::function<Json()>& work, int recordFd, int errorFd) {
  dup2(errorFd, STDERR_FILENO);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = 0;
  try {
    const std::string text = work().dump(-1, ' ', false, Json::error_handler_t::replace);
    const uint64_t length = text.size();
    WriteAll(recordFd, std::string(reinterpret_cast<const char*>(&length), kLengthBytes) + text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kevhost: the run stopped: %s\n", e.what());
    status = 3;
  }
  // Straight out: the parent's buffers and exit handlers are the parent's.
  _exit(status);
}

// Whether `record` holds a whole record.
bool Whole(const std::string& record) {
  uint64_t length = 0;
  if (record.size() < kLengthBytes) return false;
  std::memcpy(&length, record.data(), kLengthBytes);
  return record.size() - kLengthBytes >= length;
}

// Reads both pipes until the record is whole, or the child closes them, or
// the time is up; false when it is up.
bool Drain(int recordFd, int errorFd, std::string& record, std::string& errors,
           int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  pollfd fds[2] = {{recordFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
  std::string* into[2] = {&record, &errors};
  int open = 2;
  while (open > 0 && !Whole(record)) {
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

// Children that handed back their record whole and were let finish on their own.
std::vector<pid_t>& Finishing() {
  static std::vector<pid_t> pids;
  return pids;
}

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

}  // namespace

Isolated RunIsolated(const std::function<Json()>& work, int timeoutSeconds) {
  Isolated result;
  // The children that finished on their own since, without a wait each.
  std::vector<pid_t>& finishing = Finishing();
  for (size_t i = 0; i < finishing.size();)
    if (waitpid(finishing[i], nullptr, WNOHANG) != 0) {
      finishing[i] = finishing.back();
      finishing.pop_back();
    } else {
      ++i;
    }
  int recordPipe[2], errorPipe[2];
  if (pipe2(recordPipe, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  if (pipe2(errorPipe, O_CLOEXEC) != 0) {
    close(recordPipe[0]);
    close(recordPipe[1]);
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) BeChild(work, recordPipe[1], errorPipe[1]);
  close(recordPipe[1]);
  close(errorPipe[1]);
  if (child < 0) {
    close(recordPipe[0]);
    close(errorPipe[0]);
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  }
  std::string record;
  result.timedOut = !Drain(recordPipe[0], errorPipe[0], record, result.errors, timeoutSeconds);
  if (result.timedOut) kill(child, SIGKILL);
  close(recordPipe[0]);
  close(errorPipe[0]);
  if (!result.timedOut && Whole(record)) {
    // All the child does after its record is to exit: the next run need not
    // wait for its memory to be given back.
    Finishing().push_back(child);
    result.record = Json::parse(record.substr(kLengthBytes), nullptr, false);
    result.delivered = !result.record.is_discarded();
    return result;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) result.signal = SignalName(WTERMSIG(status));
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

void ReapFinishing() {
  for (pid_t child : Finishing())
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  Finishing().clear();
}

}  // namespace kevhost
