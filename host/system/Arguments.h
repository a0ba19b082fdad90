// The program's command line, as text the host reads: UTF-8 on every system.
#ifndef Arguments_h
#define Arguments_h

#include <string>
#include <vector>

namespace kevhost {

// The arguments main was given, the program's name first.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace kevhost

#endif
