// kevhost render: runs a scene and draws its sheet.
#include "Command.h"
#include "PictureFile.h"
#include "SceneFiles.h"
#include "SvgRenderer.h"

#include <CLI/CLI.hpp>

namespace kevhost::cli {
namespace {

class RenderCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("scene", _scene, "the scene to run; - for standard input")
        ->type_name("SCENE")
        ->required();
    command.add_option("-o,--output", _output, "the picture to write; - for standard output")
        ->type_name("FILE.svg")
        ->required();
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
  }

  // The picture is written once the whole scene has run, or not at all.
  int Run(Context& context) override {
    if (OutputIsScene(_output, _scene)) return kBadInput;
    if (!LoadTheModule(context)) return kTrouble;
    try {
      const SceneRun r = RunNamedScene(_scene, _developmentStage);
      return WriteOutput(context, _output, RenderSvg(r.scene, r.run), r.status);
    } catch (const SceneError& fault) {
      SayFault(_scene, fault);
      return kBadInput;
    }
  }

 private:
  std::string _scene, _output;
  bool _developmentStage = false;
};

}  // namespace

std::unique_ptr<Command> MakeRenderCommand() { return std::make_unique<RenderCommand>(); }

}  // namespace kevhost::cli
