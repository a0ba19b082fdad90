// Feeds arbitrary bytes to the scene loader and, when they make a scene, runs
// it through the module and every output. The scene reader and the exact
// parser that places its faults must judge each text alike. A bad scene must
// be refused with a SceneError (a Failure for bad input); anything else (a
// crash, a sanitizer report, an object left alive, an output line that is
// not JSON, another failure) is a finding.
#include "Binding.h"
#include "Failure.h"
#include "JsonLines.h"
#include "Module.h"
#include "ModuleLocation.h"
#include "Runner.h"
#include "Scene.h"
#include "SceneReader.h"
#include "SceneText.h"
#include "Svg.h"
#include "Table.h"
#include "TapeText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = [] {
    if (const std::optional<kevhost::Failure> failure =
            kevhost::Attempt([] { kevhost::LoadModule(kevhost::DefaultModulePath()); })) {
      std::fprintf(stderr, "%s\n", failure->Text().c_str());
      std::abort();
    }
    return true;
  }();
  (void)loaded;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The one-pass reader and the exact parser accept and refuse the same texts.
  kevhost::SceneStrings strings;
  const std::unique_ptr<kevhost::SceneTape> tape = kevhost::TryReadSceneValues(text, strings);
  const bool read = tape != nullptr;
  const bool exact = !kevhost::Attempt([&] { kevhost::PlaceTextFault(text, "fuzz"); });
  if (read != exact) {
    std::fprintf(stderr, "the scene reader %s a text that the exact parser %s\n",
                 read ? "accepts" : "refuses", exact ? "accepts" : "refuses");
    std::abort();
  }
  // Read in parts, whatever its size, the text gives the same values or is
  // refused alike; each count of threads guesses other places for the parts.
  for (const unsigned threads : {2u, 3u, 4u}) {
    kevhost::SceneStrings partsStrings;
    const std::unique_ptr<kevhost::SceneTape> parts =
        kevhost::TryReadSceneValues(text, partsStrings, {0, threads});
    if ((parts != nullptr) != read ||
        (read && kevtest::TapeText(*parts) != kevtest::TapeText(*tape))) {
      std::fprintf(stderr, "the scene read in parts by %u threads %s\n", threads,
                   read && parts ? "gives other values"
                   : parts       ? "is accepted"
                                 : "is refused");
      std::abort();
    }
  }
  const std::optional<kevhost::Failure> refused = kevhost::Attempt([&] {
    kevhost::BoundScene bound = kevhost::Bind(kevhost::LoadScene(std::string(text), "fuzz"));
    // Both stages, chosen by the input so that a finding replays the same way.
    const kevhost::RunResult run = kevhost::RunScene(bound, size % 2 == 1);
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
    kevhost::RunTable(run, "fuzz");
    kevhost::RenderSvg(bound.scene, run);
  });
  // Refused: what bad input is owed; any other failure is the host's own.
  if (refused && refused->Status() != kevhost::kBadInput) {
    std::fprintf(stderr, "%s\n", refused->Text().c_str());
    std::abort();
  }
  return 0;
}
