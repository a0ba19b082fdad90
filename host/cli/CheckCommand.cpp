// kevhost check: says whether scenes are fine, running none of their requests.
#include "Command.h"
#include "Output.h"
#include "Runner.h"
#include "SceneFiles.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace kevhost::cli {
namespace {

// Text the scene held need not be valid UTF-8; the output stays valid.
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class CheckCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_option("scenes", _scenes, "the scenes to check; - for standard input")
        ->type_name("SCENE")
        ->required();
    command.add_flag("--json", _json, "print a JSON record per scene instead, faults included");
  }

  int Run(Context& context) override {
    if (std::count(_scenes.begin(), _scenes.end(), "-") > 1)
      return UsageError("standard input (-) can be read only once", "check");
    if (!LoadTheModule(context)) return kTrouble;
    int status = kOk;
    for (size_t i = 0; i < _scenes.size(); ++i)
      status = Worse(status, CheckOne(_scenes[i], static_cast<int>(i) + 1, context.out));
    return status;
  }

 private:
  int CheckOne(const std::string& source, int position, StandardOutput& out) const {
    Json record = {{"record", "check"}, {"scene", SceneName(source)}, {"position", position}};
    try {
      const Scene scene = LoadNamedScene(source);
      CheckScene(scene);
      record["fine"] = true;
      record["objects"] = scene.objects.size();
      record["tooltips"] = scene.tooltips.size();
      record["requests"] = scene.requests.size();
      out.Write(_json
                    ? Dump(record) + "\n"
                    : Printable(SceneName(source)) + ": " + Count(scene.objects.size(), "object") +
                          ", " + Count(scene.tooltips.size(), "tooltip item") + ", " +
                          Count(scene.requests.size(), "request") + ": fine\n");
      return kOk;
    } catch (const SceneError& fault) {
      record["fine"] = false;
      record["place"] = fault.Place().empty() ? Json(nullptr) : Json(fault.Place());
      record["message"] = fault.what();
      if (_json)
        out.Write(Dump(record) + "\n");
      else
        SayFault(source, fault);
      return kBadInput;
    }
  }

  std::vector<std::string> _scenes;
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace kevhost::cli
