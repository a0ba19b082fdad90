// The process's standard output sent to a capture file for as long as a
// capture lives, so that what the module prints is kept apart from the
// host's own output. The file is made once per process (a child of a sweep
// makes its own) and emptied before each capture: making one per request
// cost more than the request.
#ifndef StdoutCapture_h
#define StdoutCapture_h

#include <cstdio>
#include <string>
#include <vector>

namespace kevhost {

class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  // Ends the capture and answers the lines written meanwhile, without their
  // newlines; none when no capture file could be had.
  std::vector<std::string> Lines();

 private:
  void Restore();
  std::FILE* _file = nullptr;
  int _saved = -1;  // the descriptor standard output had, while captured
};

}  // namespace kevhost

#endif
