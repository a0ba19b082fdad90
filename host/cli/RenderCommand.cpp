// kevhost render: runs a scene and draws its sheet.
#include "Module.h"
#include "SceneFiles.h"
#include "Svg.h"
#include "WritingCommand.h"

namespace kevhost::cli {
namespace {

// Runs one scene through the module and writes the sheet RenderSvg draws from its results; the
// scene and the stage option are read from members of the base class.
class RenderCommand : public WritingCommand {
 public:
  RenderCommand()
      : WritingCommand("the scene to run, - for standard input (default: the built-in scene)",
                       "the picture to write; - for standard output", "FILE.svg") {}

  ExitStatus Make(Context& context) override {
    LoadModule(context.modulePath);
    SceneRun r = RunNamedScene(context, _scene, _developmentStage);
    Write(context, RenderSvg(r.bound.scene, r.run));
    // Taken before r is moved from; kTrouble when the module left objects alive, though the
    // picture is written.
    const ExitStatus status = r.status;
    KeepToExit(std::move(r));
    return status;
  }
};

}  // namespace

std::unique_ptr<Command> MakeRenderCommand() { return std::make_unique<RenderCommand>(); }

}  // namespace kevhost::cli
