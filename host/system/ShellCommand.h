// Commands given as text and run through the system's shell: a user's own
// test of a scene (the reducer's `command` condition), or this program run
// again with another module. Each runs in a process group of its own, so
// that it is stopped whole when its time is up. The Windows build runs
// none: the reducer, which alone needs them, is not in it.
#ifndef ShellCommand_h
#define ShellCommand_h

#include <string>

namespace kevhost {

// How a shell command ended.
struct ShellEnd {
  bool timedOut = false;  // stopped, with every process it started, after its time
  int exitStatus = 0;     // when it exited
  std::string signal;     // the signal that ended it ("SIGSEGV"), or empty
  std::string output;     // its standard output, when kept
};

// Runs `command` with standard input and standard error from and to
// nothing, its standard output kept when `keepOutput` (else dropped), and
// stops its process group after `timeoutSeconds`, or once it has ended, so
// that nothing it started is left behind. Throws Failure (trouble) of
// `source` when it cannot be started.
ShellEnd RunShellCommand(const std::string& command, int timeoutSeconds, bool keepOutput,
                         const std::string& source);

// `text` quoted for the shell: one word, whatever it holds.
std::string ShellQuoted(const std::string& text);

// A new folder in the folder for temporary files, for the files of a piece
// of work; the files in it, and it, are removed when it goes, also those
// that a process it was handed to left there. Throws Failure (trouble) of
// `source` when it cannot be made.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& source);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

// Writes `text` to a new file at `path`; throws Failure (trouble) of it when it cannot.
void WriteNewFile(const std::string& path, const std::string& text);

}  // namespace kevhost

#endif
