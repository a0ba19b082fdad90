#include "WritingCommand.h"

#include "Options.h"

namespace kevhost::cli {

void WritingCommand::Declare(CLI::App& command) {
  DeclareScenes(command, "scene", _scene, _sceneHelp, true);
  DeclareOutput(command, _output, _outputHelp, _outputType);
  DeclareOwn(command);
  DeclareDevStage(command, _developmentStage);
}

void WritingCommand::Write(Context& context, const std::string& text) const {
  WriteOutput(context, _output, text);
}

}  // namespace kevhost::cli
