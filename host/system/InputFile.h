// Reading what the command line names: a file, or standard input, whole.
#ifndef InputFile_h
#define InputFile_h

#include "Failure.h"

#include <string>

namespace kevhost {

// The file's bytes, read in large blocks; throws `failure` followed by why
// when it cannot be read.
std::string ReadInputFile(const std::string& path, const Failure& failure);
// The same for the rest of standard input.
std::string ReadStandardInput(const Failure& failure);

}  // namespace kevhost

#endif
