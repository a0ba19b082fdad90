/*
 * Carries out the tests' system requests through POSIX calls. A forked child sends its answer back
 * over a pipe, and its exit status tells whether all of it was written. A library handle stays
 * with the caller, who passes it on to look up names.
 */
#include "System.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace kevtest {

void SetEnvironment(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

bool EmptyEnvironmentValuesKept() { return true; }

void* LoadLibraryForever(const std::string& path, std::string& error) {
  // RTLD_NOW makes unresolved functions fail here, not at their first call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) error = dlerror();
  return library;
}

void* LibrarySymbol(void* library, const char* name) { return dlsym(library, name); }

bool ForksProcesses() { return true; }

std::optional<std::string> InForkedChild(const std::function<std::string()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::string answer = work();
    bool written = true;
    for (size_t done = 0; written && done < answer.size();) {
      const ssize_t n = write(fds[1], answer.data() + done, answer.size() - done);
      written = n > 0;
      done += written ? static_cast<size_t>(n) : 0;
    }
    // _exit skips exit handlers and static destructors, and does not flush stream buffers copied
    // from the parent.
    _exit(written ? 0 : 1);
  }
  // While the parent holds this end open, its read loop can never see end of file.
  close(fds[1]);
  std::string answer;
  char buffer[4096];
  // Drained before waitpid: a child whose answer overfills the pipe blocks in write until someone
  // reads.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

void WriteStandardOutputDescriptor(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace kevtest
