// kevhost: loads the module as the platform does, puts a scene's annotation
// objects and tooltip items in front of it, asks what the drafting
// application and the markup code ask, and shows the answers.
#include "ModuleLoader.h"
#include "Output.h"
#include "Registrations.h"
#include "Runner.h"
#include "SceneError.h"
#include "SceneLoader.h"
#include "SvgRenderer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exit statuses: bad input (a scene, a command line) and the host's own trouble.
constexpr int kOk = 0, kTrouble = 1, kBadInput = 2;

constexpr const char* kUsage =
    "usage: kevhost run [SCENE|-] [--json] [--dev-stage]\n"
    "       kevhost check SCENE\n"
    "       kevhost render SCENE -o FILE.svg [--dev-stage]\n"
    "       kevhost registrations\n";

// Answers the exit status as well, so that main can return the call directly.
int Usage(const std::string& why) {
  std::cerr << "kevhost: " << why << '\n' << kUsage;
  return kBadInput;
}

struct Options {
  std::string command;
  std::string scene;  // a path, "-" for standard input, empty for the default scene
  std::string output;
  bool json = false, developmentStage = false;
};

// Answers an empty string when the arguments are fine, else what is wrong.
std::string ParseArguments(const std::vector<std::string>& args, Options& o) {
  // Leaves o partly filled when it answers an error, so the options count only after an empty
  // answer.
  if (args.empty()) return "no command";
  o.command = args[0];
  bool haveScene = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A flag is taken only with a command that knows it: "check --json" reaches the last branch
    // and is refused, as are a second scene and an -o with nothing after it. In "render a -o b",
    // -o takes b by moving i on, so b is not read as a scene.
    if (a == "--json" && o.command == "run") o.json = true;
    else if (a == "--dev-stage" && (o.command == "run" || o.command == "render")) o.developmentStage = true;
    else if (a == "-o" && o.command == "render" && i + 1 < args.size()) o.output = args[++i];
    else if ((a == "-" || a.rfind("-", 0) != 0) && !haveScene) o.scene = a, haveScene = true;
    else return "unexpected argument \"" + a + "\"";
  }
  // Counts arguments instead of looking at the options, so even a lone scene path is refused here.
  if (o.command == "registrations") return args.size() == 1 ? "" : "registrations takes no argument";
  if (o.command == "check" && !haveScene) return "check needs a scene";
  if (o.command == "render" && (!haveScene || o.output.empty())) return "render needs a scene and -o FILE.svg";
  // Tested after the loop, so "draw --json" is reported for its argument and plain "draw" for its
  // command.
  if (o.command != "run" && o.command != "check" && o.command != "render") return "unknown command \"" + o.command + "\"";
  return "";
}

bool ReadScene(const std::string& source, std::string& text, std::string& error) {
  // Reached by run without a scene, since check and render have already been refused without one.
  if (source.empty()) {
    text = kevhost::kDefaultScene;
    return true;
  }
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  // Binary mode hands the loader the file's bytes unchanged.
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    error = std::string("cannot read the scene: ") + std::strerror(errno);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string SceneName(const std::string& source) {
  return source.empty() ? "default scene" : source == "-" ? "<stdin>" : source;
}

// Writes beside the target and renames, so that the file appears whole or not at all.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
  // For sheet.svg this is sheet.svg.partial. Sharing the target's folder matters because a rename
  // cannot cross file systems.
  const std::string temporary = path + ".partial";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // The flush pushes buffered text out now, so that a full disk is noticed while the old target
    // is still untouched.
    if (!out || !out.flush()) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      std::remove(temporary.c_str());
      return false;
    }
  }
  // On POSIX systems this replaces an existing target in one step; on failure the temporary file
  // is removed and the target stays.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// Loads the module, reads the scene, then checks, draws or prints it. Each stage that fails
// reports on standard error and returns its own status: 1 for the module or an unwritable picture,
// 2 for the scene.
int Execute(const Options& o) {
  std::string error;
  if (!kevhost::LoadModule(kevhost::ModulePath(), error)) {
    std::cerr << "kevhost: " << error << '\n';
    return kTrouble;
  }
  // Needs the loaded module but no scene, so it leaves before standard input or the default scene
  // is touched.
  if (o.command == "registrations") {
    kevhost::PrintRegistrations(std::cout);
    return kOk;
  }
  std::string text;
  if (!ReadScene(o.scene, text, error)) {
    std::cerr << "kevhost: " << SceneName(o.scene) << ": " << error << '\n';
    return kBadInput;
  }
  // Held back until the work is done, so that a SceneError leaves standard output empty. It also
  // stays empty for render, whose result goes to a file.
  std::string output;
  int status = kOk;
  try {
    const kevhost::Scene scene = kevhost::LoadScene(text);
    if (o.command == "check") {
      // A bad scene leaves through the SceneError handler, so the line ending in "fine" is built
      // only when this returns.
      kevhost::CheckScene(scene);
      output = SceneName(o.scene) + ": " + std::to_string(scene.objects.size()) + " objects, " +
               std::to_string(scene.tooltips.size()) + " tooltip items, " +
               std::to_string(scene.requests.size()) + " requests: fine\n";
    } else {
      const kevhost::RunResult run = kevhost::RunScene(scene, o.developmentStage);
      // Leftover objects do not stop the output: the table or picture is still made, and the
      // status becomes 1.
      if (!run.leftAlive.empty()) {
        std::cerr << "kevhost: the module left objects alive after the scene:\n" << run.leftAlive;
        status = kTrouble;
      }
      if (o.command == "render") {
        if (!WriteWhole(o.output, kevhost::RenderSvg(scene, run), error)) {
          std::cerr << "kevhost: " << error << '\n';
          return kTrouble;
        }
      } else {
        output = o.json ? kevhost::JsonLines(run) : kevhost::Table(run);
      }
    }
  } catch (const kevhost::SceneError& e) {
    // An error without a place is shown as "top level", so the message keeps its shape of scene,
    // place and reason.
    std::cerr << "kevhost: " << SceneName(o.scene) << ": " << (e.Place().empty() ? "top level" : e.Place())
              << ": " << e.what() << '\n';
    return kBadInput;
  }
  std::cout << output << std::flush;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Skips the program's name, so args[0] is the command; with nothing typed the list is empty and
  // the answer is "no command".
  const std::string why = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!why.empty()) return Usage(why);
  return Execute(options);
}
