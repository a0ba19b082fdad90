// What several commands declare alike on their command line, and where
// they write what they make.
#ifndef Options_h
#define Options_h

#include "Command.h"
#include "Sweep.h"
#include "SweepParts.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kevhost::cli {

// The scene or scenes a command takes (SCENE); every command takes the
// default scene when it is given none.
template <class Into>
void DeclareScenes(CLI::App& command, const char* name, Into& into, const char* help) {
  command.add_option(name, into, help)->type_name("SCENE");
}

// -o, --output: the file a command writes, "-" for standard output.
void DeclareOutput(CLI::App& command, std::string& output, const char* help, const char* typeName);
// --dev-stage.
void DeclareDevStage(CLI::App& command, bool& developmentStage);

// -j N, --jobs N: `text` read as a number of `what` (runs, candidates)
// from 1 to 4096; a usage failure that says so for anything else.
int JobsOption(const std::string& text, const char* what);

// The scene swept, its progress shown on standard error when that is a terminal.
SweepResult SweepShowingProgress(BoundScene& bound, SweepOptions options);

// The parts of a sweep made in shards, read from their files ("-" for
// standard input) and joined (SweepParts.h).
JoinedSweep JoinPartFiles(const std::vector<std::string>& paths);

// Writes `text` to the file `output` names (replaced whole, or not at all),
// or to standard output for "-" and for a path that leads there (/dev/stdout).
void WriteOutput(Context& context, const std::string& output, const std::string& text);

}  // namespace kevhost::cli

#endif
