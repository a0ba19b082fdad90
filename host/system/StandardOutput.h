// The program's standard output. Everything kevhost prints goes through
// here, so that output that could not be written (standard output closed or
// full, its reader gone) is noticed once, at the end, and fails the program.
#ifndef StandardOutput_h
#define StandardOutput_h

#include <string>
#include <string_view>

namespace kevhost {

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
  // Flushes what is pending; throws Failure (trouble) "cannot write standard
  // output: why" unless everything written reached the output.
  void Finish();

 private:
  int _closedError = 0;  // errno of a standard output closed from the start
  int _writeError = 0;   // errno of the first write that failed
};

}  // namespace kevhost

#endif
