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

// The file's bytes, read in large blocks; throws `failure` followed by why
// when it cannot be read.
std::string ReadInputFile(const std::string& path, const Failure& failure,
                          const std::optional<InputBound>& bound = std::nullopt);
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
