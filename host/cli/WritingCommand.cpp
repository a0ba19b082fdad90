/*
 * Declares the options common to commands that write one output, and fixes the order of a run: the
 * output is checked against the scene before the subclass's Make is entered.
 */
#include "WritingCommand.h"

#include "Options.h"
#include "OutputFile.h"
#include "Printable.h"

namespace kevhost::cli {

void WritingCommand::Declare(CLI::App& command) {
  DeclareScenes(command, "scene", _scene, _sceneHelp);
  DeclareOutput(command, _output, _outputHelp, _outputType);
  DeclareOwn(command);
  DeclareDevStage(command, _developmentStage);
}

ExitStatus WritingCommand::Run(Context& context) {
  // An empty scene or "-" is not compared as a file name, and neither is an output of "-".
  const bool named = !_scene.empty() && _scene != "-";
  if (named && _output != "-" && SameFile(_output, _scene))
    throw Failure(kBadInput, "the output " + Printable(_output) + " is the scene " +
                                 Printable(_scene) + ": it would be lost");
  return Make(context);
}

void WritingCommand::Write(Context& context, const std::string& text) const {
  WriteOutput(context, _output, text);
}

}  // namespace kevhost::cli
