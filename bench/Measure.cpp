// kevbench_measure [--pipe] PROGRAM [ARGUMENT...]: runs the program and
// prints its wall time from start to exit in seconds and its peak resident
// memory in kilobytes, as "SECONDS KILOBYTES". Exits 0 when the program
// did, 1 otherwise. The program's output goes to /dev/null, or with --pipe
// into a pipe whose reader (this program) discards it, as a reader of its
// output would see it.
//
// A process's peak memory counts that of the process it was started from
// up to the moment it started, so the benchmark starts this small program
// first, which starts the one measured: the peak is then the program's own.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

namespace {

double NowSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Reads the pipe until its writer is done, keeping nothing.
void Discard(int fd) {
  static char block[1 << 16];
  while (read(fd, block, sizeof block) > 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool piped = argc > 1 && std::strcmp(argv[1], "--pipe") == 0;
  char** program = argv + (piped ? 2 : 1);
  if (!*program) {
    std::fprintf(stderr, "usage: kevbench_measure [--pipe] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  int fds[2] = {-1, -1};
  if (piped && pipe(fds) != 0) return 1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (piped) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const double start = NowSeconds();
  pid_t child = -1;
  const bool spawned = posix_spawn(&child, program[0], &actions, nullptr, program, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (piped) {
    close(fds[1]);
    if (spawned) Discard(fds[0]);
    close(fds[0]);
  }
  int status = 0;
  rusage usage{};
  if (!spawned || wait4(child, &status, 0, &usage) != child) return 1;
  const double seconds = NowSeconds() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%.9f %ld\n", seconds, usage.ru_maxrss);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
