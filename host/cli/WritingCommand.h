// A command that runs one scene and writes what it makes of it (render's
// picture, report's page) to the file -o names, or to standard output.
#ifndef WritingCommand_h
#define WritingCommand_h

#include "Command.h"

#include <string>

namespace kevhost::cli {

class WritingCommand : public Command {
 public:
  // The command runs the default scene when it is given none.
  WritingCommand(const char* sceneHelp, const char* outputHelp, const char* outputType)
      : _sceneHelp(sceneHelp), _outputHelp(outputHelp), _outputType(outputType) {}
  // The scene, -o, the command's own options, --dev-stage.
  void Declare(CLI::App& command) final;
  // An output that is the scene (by its name, or through a link) is a bad
  // command line, refused before anything runs, as it would be lost.
  ExitStatus Run(Context& context) final;

 protected:
  virtual void DeclareOwn(CLI::App&) {}
  // Runs the scene and writes what is made of it.
  virtual ExitStatus Make(Context& context) = 0;
  // What is made is written once the whole scene has run, or not at all.
  void Write(Context& context, const std::string& text) const;

  std::string _scene;
  bool _developmentStage = false;

 private:
  const char* _sceneHelp;
  const char *_outputHelp, *_outputType;
  std::string _output;
};

}  // namespace kevhost::cli

#endif
