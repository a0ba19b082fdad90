/*
 * Binds the options several commands share to the caller's variables and sends finished text to
 * its destination. CLI11 fills those variables by reference while parsing, so they must outlive
 * the parse.
 */
#include "Options.h"

#include "OutputFile.h"

namespace kevhost::cli {

void DeclareOutput(CLI::App& command, std::string& output, const char* help, const char* typeName) {
  command.add_option("-o,--output", output, help)->type_name(typeName)->required();
}

void DeclareDevStage(CLI::App& command, bool& developmentStage) {
  command.add_flag("--dev-stage", developmentStage, "run in the platform's development stage");
}

void WriteOutput(Context& context, const std::string& output, const std::string& text) {
  // Standard output goes through the context even when named by a path, so its failures are
  // recorded there with those of other writes.
  if (output == "-" || IsStandardOutput(output))
    context.out.Write(text);
  else
    WriteOutputFile(output, text);
}

}  // namespace kevhost::cli
