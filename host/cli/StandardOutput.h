// The program's standard output. Everything kevhost prints goes through
// here, so that output that could not be written (standard output closed or
// full, its reader gone) is noticed once, at the end, and fails the program.
#ifndef StandardOutput_h
#define StandardOutput_h

#include <string>
#include <string_view>

namespace kevhost::cli {

// Whether standard input was closed when the program started; asked first
// at the start, before any file is opened.
bool StandardInputClosed();

class StandardOutput {
 public:
  // Notices a standard output closed from the start, and keeps its
  // descriptor taken so that no file the program opens lands on it.
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  void Write(std::string_view text);
  // Whether something written so far is known to be lost.
  bool Failed() const;
  // Flushes what is pending; answers an empty string when everything
  // written reached the output, else why not.
  std::string Finish();

 private:
  int _closedError = 0;  // errno of a standard output closed from the start
  int _writeError = 0;   // errno of the first write that failed
};

}  // namespace kevhost::cli

#endif
