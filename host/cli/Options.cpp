#include "Options.h"

#include "InputFile.h"
#include "OutputFile.h"
#include "Printable.h"
#include "StatusLine.h"
#include "SweepTable.h"

#include <cstdlib>

namespace kevhost::cli {

int JobsOption(const std::string& text, const char* what) {
  char* end = nullptr;
  const long jobs = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || !end || *end != '\0' || jobs < 1 || jobs > 4096)
    throw Failure::Usage(std::string("--jobs is a number of ") + what + " from 1 to 4096, not '" +
                         Printable(text) + "'");
  return static_cast<int>(jobs);
}

void DeclareOutput(CLI::App& command, std::string& output, const char* help, const char* typeName) {
  command.add_option("-o,--output", output, help)->type_name(typeName)->required();
}

void DeclareDevStage(CLI::App& command, bool& developmentStage) {
  command.add_flag("--dev-stage", developmentStage, "run in the platform's development stage");
}

SweepResult SweepShowingProgress(BoundScene& bound, SweepOptions options) {
  StatusLine line;
  if (line.Shown())
    options.progress = [&line](const SweepProgress& p) { line.Show(SweepProgressText(p)); };
  SweepResult sweep = SweepScene(bound, options);
  line.Clear();
  return sweep;
}

JoinedSweep JoinPartFiles(const std::vector<std::string>& paths) {
  std::vector<SweepPart> parts;
  for (const std::string& path : paths) {
    const std::string name = path == "-" ? "<stdin>" : path;
    const Failure failure(kBadInput, name, "", "cannot read the sweep's part");
    parts.push_back(
        {name, path == "-" ? ReadStandardInput(failure) : ReadInputFile(path, failure)});
  }
  return JoinSweepParts(parts);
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
