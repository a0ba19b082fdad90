#include "ShellCommand.h"

#include "Environment.h"
#include "Failure.h"
#include "Pipes.h"

#include <dirent.h>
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

namespace kevhost {
namespace {

[[noreturn]] void BeShell(const std::string& command, int outputFd) {
  setpgid(0, 0);
  // Gone with the process that waits for it, even when that one was killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The host holds signals off and ignores some: the command starts as
  // any program does.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGPIPE, SIG_DFL);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDIN_FILENO);
  dup2(outputFd >= 0 ? outputFd : nothing, STDOUT_FILENO);
  dup2(nothing, STDERR_FILENO);
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// Reads what is there now; false once the writers are gone.
bool ReadSome(int fd, std::string& into, bool keep) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  if (keep) into.append(buffer, static_cast<size_t>(n));
  return n > 0;
}

// Waits for the shell to end, reading its output meanwhile; false when the time ran out.
bool Await(pid_t child, int fd, int timeoutSeconds, bool keep, ShellEnd& end, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool open = true;
  for (;;) {
    const pid_t waited = waitpid(child, &status, WNOHANG);
    if (waited == child) break;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd ready{fd, POLLIN, 0};
    // Ten milliseconds at most between looks at the shell: no signal tells of its end.
    if (!open || poll(&ready, 1, 10) <= 0) {
      if (!open) usleep(10000);
      continue;
    }
    open = ReadSome(fd, end.output, keep);
  }
  // What is left in the pipe; whatever the shell started and left running
  // is stopped below, and holds no more.
  pollfd ready{fd, POLLIN, 0};
  while (open && poll(&ready, 1, 0) > 0) open = ReadSome(fd, end.output, keep);
  return true;
}

}  // namespace

ShellEnd RunShellCommand(const std::string& command, int timeoutSeconds, bool keepOutput,
                         const std::string& source) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0)
    throw Failure(kTrouble, source, "", std::string("pipe: ") + std::strerror(errno));
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) BeShell(command, keepOutput ? output[1] : -1);
  const int forkError = errno;
  close(output[1]);
  if (child < 0) {
    close(output[0]);
    throw Failure(kTrouble, source, "", std::string("fork: ") + std::strerror(forkError));
  }
  // Set here too, so that the group exists whichever of the two runs first.
  setpgid(child, child);
  ShellEnd end;
  int status = 0;
  end.timedOut = !Await(child, output[0], timeoutSeconds, keepOutput, end, status);
  kill(-child, SIGKILL);
  if (end.timedOut)
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  close(output[0]);
  if (!end.timedOut && WIFSIGNALED(status)) end.signal = posix::SignalName(WTERMSIG(status));
  if (!end.timedOut && WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
  return end;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TemporaryFolder::TemporaryFolder(const std::string& source) {
  const std::optional<std::string> named = EnvironmentVariable("TMPDIR");
  std::string path = (named && !named->empty() ? *named : "/tmp") + "/kevhost-reduce-XXXXXX";
  if (!mkdtemp(path.data()))
    throw Failure(kTrouble, source, "",
                  "no folder can be made in the folder for temporary files: " +
                      std::string(std::strerror(errno)));
  _path = path;
}

TemporaryFolder::~TemporaryFolder() {
  if (DIR* folder = opendir(_path.c_str())) {
    while (const dirent* entry = readdir(folder))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        unlink((_path + "/" + entry->d_name).c_str());
    closedir(folder);
  }
  rmdir(_path.c_str());
}

void WriteNewFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool written = fd >= 0 && posix::WriteAll(fd, text.data(), text.size());
  const int error = errno;
  if (fd >= 0 && close(fd) != 0 && written)
    throw Failure(kTrouble, path, "", std::string("cannot write: ") + std::strerror(errno));
  if (!written)
    throw Failure(kTrouble, path, "", std::string("cannot write: ") + std::strerror(error));
}

}  // namespace kevhost
