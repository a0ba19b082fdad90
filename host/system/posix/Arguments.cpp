#include "Arguments.h"

namespace kevhost {

// The bytes as given: file names are the file system's bytes.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace kevhost
