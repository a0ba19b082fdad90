// Reading what the command line names: a file, or standard input, whole.
#ifndef InputFile_h
#define InputFile_h

#include "Failure.h"

#include <string>

namespace kevhost {

// The file's bytes, read in large blocks; throws `failure` followed by why
// when it cannot be read.
std::string ReadInputFile(const std::string& path, const Failure& failure);
// The same for the rest of standard input; "standard input is closed" is
// why when the program was started without one.
std::string ReadStandardInput(const Failure& failure);

// Notices a standard input closed from the start, and keeps its descriptor
// taken so that no file the program opens is read as standard input. Called
// first thing, before any file is opened; called again, answers what it
// noticed then.
bool StandardInputClosed();

}  // namespace kevhost

#endif
