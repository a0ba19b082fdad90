// The command line of kevhost: the program's own options, its commands,
// help and usage errors, parsed by CLI11 so that every command follows the
// same conventions.
#ifndef CommandLine_h
#define CommandLine_h

namespace kevhost::cli {

// Parses the command line, runs the command it names and answers the exit status.
int Main(int argc, char** argv);

}  // namespace kevhost::cli

#endif
