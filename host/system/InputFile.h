// Reading what the command line names: a file, or standard input, whole.
#ifndef InputFile_h
#define InputFile_h

#include "Failure.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kevhost {

// How far an input is read: no further than `bytes` (else `tooLarge` is
// thrown, before the bytes beyond are read), nor past the first NUL byte,
// which ends the bytes read: no text a bound input holds goes on after one.
// A file of a known size beyond the bound is refused before it is read;
// an endless one (a device, a pipe) is read no further than the bound.
struct InputBound {
  size_t bytes;
  Failure tooLarge;
};

// The file's bytes, read into the host's own memory in large blocks;
// throws `failure` followed by why when it cannot be read. A regular file
// that changes while it is read (cut short, grown, or written again) is
// refused so: the bytes read would be neither the old file nor the new.
std::string ReadInputFile(const std::string& path, const Failure& failure,
                          const std::optional<InputBound>& bound = std::nullopt);

// A test's hold on a file under way: called with the path once the first
// block of a regular file is read and before the rest is, so that the test
// can change the file under the reader. None outside tests.
using ReadingHook = void (*)(const std::string& path);
void SetReadingHook(ReadingHook hook);

// Whether reading the path again gives the same bytes: a regular file does
// (unless it was changed), a pipe or a device gives what comes next.
bool ReadsAgain(const std::string& path);

// The same for the rest of standard input; "standard input is closed" is
// why when the program was started without one.
std::string ReadStandardInput(const Failure& failure,
                              const std::optional<InputBound>& bound = std::nullopt);

// Notices a standard input closed from the start, and keeps its descriptor
// taken so that no file the program opens is read as standard input. Called
// first thing, before any file is opened; called again, answers what it
// noticed then.
bool StandardInputClosed();

}  // namespace kevhost

#endif
