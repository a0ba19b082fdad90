// kevbench_measure PROGRAM [ARGUMENT...]: runs the program, its output to
// /dev/null, and prints its wall time from start to exit in seconds and its
// peak resident memory in kilobytes, as "SECONDS KILOBYTES". Exits 0 when
// the program did, 1 otherwise.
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

namespace {

double NowSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kevbench_measure PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const double start = NowSeconds();
  pid_t child = -1;
  const bool spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (!spawned || wait4(child, &status, 0, &usage) != child) return 1;
  const double seconds = NowSeconds() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%.9f %ld\n", seconds, usage.ru_maxrss);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
