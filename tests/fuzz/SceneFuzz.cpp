// Feeds arbitrary bytes to the scene loader and, when they make a scene, runs
// it through the module and every output. A bad scene must be refused with a
// SceneError; anything else (a crash, a sanitizer report, an object left
// alive, an output line that is not JSON) is a finding.
#include "ModuleLoader.h"
#include "Output.h"
#include "Runner.h"
#include "SceneError.h"
#include "SceneLoader.h"
#include "SvgRenderer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = [] {
    std::string error;
    if (kevhost::LoadModule(kevhost::ModulePath(), error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }();
  (void)loaded;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    kevhost::Scene scene = kevhost::LoadScene(std::string(text));
    // Both stages, chosen by the input so that a finding replays the same way.
    const kevhost::RunResult run = kevhost::RunScene(scene, size % 2 == 1);
    if (!run.leftAlive.empty()) {
      std::fprintf(stderr, "objects left alive after the scene:\n%s", run.leftAlive.c_str());
      std::abort();
    }
    // Every line of the JSON output must read back as one JSON object.
    const std::string lines = kevhost::JsonLines(run, "fuzz", 1);
    for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1)
      if (!kevhost::Json::accept(lines.substr(start, end - start))) {
        std::fprintf(stderr, "invalid JSON line: %s\n", lines.substr(start, end - start).c_str());
        std::abort();
      }
    kevhost::Table(run, "fuzz");
    kevhost::RenderSvg(scene, run);
  } catch (const kevhost::SceneError&) {
    // refused: what bad input is owed
  }
  return 0;
}
