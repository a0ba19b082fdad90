// kevhost render: runs a scene and draws its sheet.
#include "Command.h"
#include "Runner.h"
#include "SceneFiles.h"
#include "SvgRenderer.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace kevhost::cli {
namespace {

// Writes beside the target and renames, so that the file appears whole or not at all.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
  const std::string temporary = path + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (!out || !out.flush()) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

class RenderCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("scene", _scene, "the scene to run, - for standard input")->type_name("SCENE")->required();
    command.add_option("-o,--output", _output, "the picture to write")->type_name("FILE.svg")->required();
    command.add_flag("--dev-stage", _developmentStage, "run in the platform's development stage");
  }

  int Run(Context& context) override {
    if (!LoadTheModule(context)) return kTrouble;
    try {
      Scene scene = LoadNamedScene(_scene);
      const RunResult run = RunScene(scene, _developmentStage);
      int status = kOk;
      if (!run.leftAlive.empty()) {
        Say(SceneName(_scene) + ": the module left objects alive after the scene:\n" + run.leftAlive);
        status = kTrouble;
      }
      std::string error;
      if (!WriteWhole(_output, RenderSvg(scene, run), error)) {
        Say(error);
        return kTrouble;
      }
      (void)context;
      return status;
    } catch (const SceneError& fault) {
      Say(FaultText(_scene, fault));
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
