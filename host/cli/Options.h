// What several commands declare alike on their command line, and where
// they write what they make.
#ifndef Options_h
#define Options_h

#include "Command.h"

#include <CLI/CLI.hpp>

#include <string>

namespace kevhost::cli {

// The scene or scenes a command takes (SCENE), required or not.
template <class Into>
void DeclareScenes(CLI::App& command, const char* name, Into& into, const char* help,
                   bool required) {
  CLI::Option* option = command.add_option(name, into, help)->type_name("SCENE");
  if (required) option->required();
}

// -o, --output: the file a command writes, "-" for standard output.
void DeclareOutput(CLI::App& command, std::string& output, const char* help, const char* typeName);
// --dev-stage.
void DeclareDevStage(CLI::App& command, bool& developmentStage);

// Writes `text` to the file `output` names (replaced whole, or not at all),
// or to standard output for "-" and for a path that leads there (/dev/stdout).
void WriteOutput(Context& context, const std::string& output, const std::string& text);

}  // namespace kevhost::cli

#endif
