// The process's standard output sent to a capture file for as long as a
// capture lives, so that what the module prints is kept apart from the
// host's own output. The file is made once per process (a child of a fork
// makes its own) and emptied when a capture starts: making one per capture
// cost more than a request. A capture may span many acts, each act's part
// found by the offsets before and after it: where standard output's
// descriptor stands in the file once the C stream is flushed, which writes
// through the stream and through the descriptor alike move.
//
// The file is made in the system's folder for temporary files as the user
// set it (TMPDIR on POSIX; TMP, then TEMP, on Windows). Where no capture
// can be had, or the file takes no more of what the module printed through
// the C stream, the capture throws a Failure (kTrouble): what the module
// prints is never mixed into the host's output, nor lost without a word. A
// write of the module's own to the descriptor that the file does not take
// fails in the module, which is told so.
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
  // Gives standard output back; answers how many bytes the capture holds.
  size_t Restore();
  // Flushes the C stream into the file, noting why when the file took not all of it.
  void Flush();
  // Throws NotAllKept when the file took no more of what was written.
  void ThrowIfLost() const;
  static Failure NoCapture(const std::string& why);
  static Failure NotAllKept(const std::string& why);

  // What each system does its own way, in posix/ and windows/.
  // The process's capture file, emptied; throws NoCapture when there is none.
  static std::FILE* EmptiedFile();
  // Standard output's descriptor sent into `file`; answers a duplicate of
  // the one it had, or throws NoCapture.
  static int SendInto(std::FILE* file);
  // Standard output's descriptor given back from its duplicate, which goes.
  static void GiveBack(int saved);
  // Where standard output's descriptor stands in the capture file.
  static size_t End();
  // The first `size` bytes of `file`, read once standard output is given back.
  static std::string ReadBack(std::FILE* file, size_t size);
  // The folder the capture file is in, for the failures that say so.
  static std::string Folder();

  std::FILE* _file = nullptr;
  int _saved = -1;             // the descriptor standard output had, while captured
  bool _failedBefore = false;  // the C stream's error was the host's output's, from before
  std::string _lost;           // why the file took no more, once it did not
};

}  // namespace kevhost

#endif
