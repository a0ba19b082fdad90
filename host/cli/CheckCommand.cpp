// kevhost check: says whether a scene is fine, running none of its requests.
#include "Command.h"
#include "Runner.h"
#include "SceneFiles.h"

#include <CLI/CLI.hpp>

namespace kevhost::cli {
namespace {

class CheckCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("scene", _scene, "the scene to check, - for standard input")->type_name("SCENE")->required();
  }

  int Run(Context& context) override {
    if (!LoadTheModule(context)) return kTrouble;
    try {
      const Scene scene = LoadNamedScene(_scene);
      CheckScene(scene);
      context.out.Write(SceneName(_scene) + ": " + std::to_string(scene.objects.size()) + " objects, " +
                        std::to_string(scene.tooltips.size()) + " tooltip items, " +
                        std::to_string(scene.requests.size()) + " requests: fine\n");
      return kOk;
    } catch (const SceneError& fault) {
      Say(FaultText(_scene, fault));
      return kBadInput;
    }
  }

 private:
  std::string _scene;
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace kevhost::cli
