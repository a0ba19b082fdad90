// The process's standard output sent to a capture file for as long as a
// capture lives, so that what the module prints is kept apart from the
// host's own output. The file is made once per process (a child of a sweep
// makes its own) and emptied when a capture starts: making one per capture
// cost more than a request. A capture may span many acts, each act's part
// found by the offsets before and after it. On POSIX the bytes reach the
// file through a pipe whose writes the capture is told of by a signal, so
// that asking the offset after an act that printed nothing costs no system
// call; a writer to the descriptor itself must write again what a write
// returned unwritten, as on any pipe. A writer that holds the signal off
// has its bytes drained by a thread that looks at the pipe every 20 ms, so
// that no write waits for long, and counted with the act then under way.
//
// The file is made in the system's folder for temporary files as the user
// set it (TMPDIR on POSIX; TMP, then TEMP, on Windows). Where no capture
// can be had, or the file takes no more of what the module printed, the
// capture throws a Failure (kTrouble): what the module prints is never
// mixed into the host's output, nor lost without a word.
#ifndef StdoutCapture_h
#define StdoutCapture_h

#include "Failure.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace kevhost {

class StdoutCapture {
 public:
  // Throws a Failure saying why when no capture can be had.
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  // How many bytes were written since the capture started, what standard
  // output holds in its buffer included; throws a Failure when some of
  // them could not be kept.
  size_t Offset();
  // Ends the capture and answers all that was written meanwhile; throws as
  // Offset does.
  std::string Text();

 private:
  // Gives standard output back; answers how many bytes the capture holds,
  // what was still on the way to it included.
  size_t Restore();
  // The first `size` bytes of the capture file, read through its descriptor.
  std::string ReadBack(size_t size) const;
  // Throws NotAllKept when the file took no more of what was written.
  void ThrowIfLost() const;
  static Failure NoCapture(const std::string& why);
  static Failure NotAllKept(const std::string& why);
  std::FILE* _file = nullptr;
  int _saved = -1;  // the descriptor standard output had, while captured
};

}  // namespace kevhost

#endif
