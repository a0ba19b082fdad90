// kevhost check: says whether scenes are fine, running none of their requests.
#include "Command.h"
#include "Module.h"
#include "Options.h"
#include "Printable.h"
#include "SceneFiles.h"
#include "Text.h"
#include "TextPlace.h"

#include <algorithm>

namespace kevhost::cli {
namespace {

class CheckCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    DeclareScenes(command, "scenes", _scenes,
                  "the scenes to check; - for standard input (default: the built-in scene)");
    command.add_flag("--json", _json, "print a JSON record per scene instead, faults included");
  }

  ExitStatus Run(Context& context) override {
    if (std::count(_scenes.begin(), _scenes.end(), "-") > 1)
      throw Failure::Usage("standard input (-) can be read only once");
    LoadModule(context.modulePath);
    if (_scenes.empty()) _scenes.push_back("");
    ExitStatus status = kOk;
    for (size_t i = 0; i < _scenes.size(); ++i)
      status = Worse(status, CheckOne(context, _scenes[i], static_cast<int>(i) + 1));
    return status;
  }

 private:
  // What a scene holds, when it is fine.
  struct Counts {
    size_t objects, tooltips, requests;
  };

  // A fault of the scene is the check's answer: said, or given as a record.
  // `position`: the scene's place on the command line, from 1.
  ExitStatus CheckOne(Context& context, const std::string& source, int position) const {
    StandardOutput& out = context.out;
    Counts counts{};
    std::optional<Failure> fault = Attempt([&] {
      // Bound is checked: the scene's every fault is found without a world.
      BoundScene bound = LoadNamedScene(context, source);
      const Scene& scene = bound.scene;
      counts = {scene.objects.size(), scene.tooltips.size(), scene.requests.size()};
      if (position == static_cast<int>(_scenes.size())) KeepToExit(std::move(bound));
    });
    if (fault) fault = PlacedInScene(*fault);
    if (_json)
      out.Write(JsonText(Record(source, position, counts, fault)) + "\n");
    else if (fault)
      Say(*fault);
    else
      out.Write(Printable(SceneName(source)) + ": " + Count(counts.objects, "object") + ", " +
                Count(counts.tooltips, "tooltip item") + ", " + Count(counts.requests, "request") +
                ": fine\n");
    return fault ? fault->Status() : kOk;
  }

  static Json Record(const std::string& source, int position, const Counts& counts,
                     const std::optional<Failure>& fault) {
    Json record = {{"record", "check"},
                   {"scene", SceneName(source)},
                   {"position", position},
                   {"fine", !fault}};
    if (fault) {
      record["place"] = fault->Place().empty() ? Json(nullptr) : Json(fault->Place());
      // The line and column of a fault of the text are its place; a value's are found for it.
      const std::string& at = IsTextPlace(fault->Place()) ? fault->Place() : fault->Position();
      record["at"] = at.empty() ? Json(nullptr) : Json(at);
      record["message"] = fault->Message();
    } else {
      record["objects"] = counts.objects;
      record["tooltips"] = counts.tooltips;
      record["requests"] = counts.requests;
    }
    return record;
  }

  // Command line parsing fills these after Declare has bound them, so the object must stay where
  // it is until Run has read them.
  std::vector<std::string> _scenes;
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace kevhost::cli
