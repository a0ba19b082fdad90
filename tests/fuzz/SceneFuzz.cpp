// Feeds arbitrary bytes to the scene loader and, when they make a scene, runs
// it through the module and every output. The scene reader and the JSON
// library, with a scene's own bounds on depth and keys, must judge each text
// alike, and the reading in parts must give the values and the fault of the
// reading in order. A bad scene must
// be refused with a SceneError (a Failure for bad input); anything else (a
// crash, a sanitizer report, an object left alive, an output line that is
// not JSON, another failure) is a finding.
#include "Binding.h"
#include "Failure.h"
#include "Json.h"
#include "JsonLines.h"
#include "Module.h"
#include "ModuleLocation.h"
#include "Runner.h"
#include "Scene.h"
#include "SceneReader.h"
#include "Svg.h"
#include "Table.h"
#include "TapeText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The JSON library's judgement, with what a scene's text refuses beside
// what is not JSON: nesting deeper than kMaxSceneDepth, a key given twice,
// a NUL byte (where the library sees the text end).
class SecondOpinion {
 public:
  static bool Accepts(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;
    SecondOpinion opinion;
    try {
      return kevhost::Json::sax_parse(text.begin(), text.end(), &opinion);
    } catch (const kevhost::Json::exception&) {
      return false;  // a number beyond double range
    }
  }
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(kevhost::Json::number_integer_t) { return true; }
  bool number_unsigned(kevhost::Json::number_unsigned_t) { return true; }
  bool number_float(kevhost::Json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(kevhost::Json::binary_t&) { return true; }
  bool start_object(size_t) { return Open(); }
  bool key(std::string& key) { return _keys.back().insert(key).second; }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(); }
  bool end_array() { return Close(); }
  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception&) {
    return false;
  }

 private:
  bool Open() {
    _keys.emplace_back();
    return _keys.size() <= static_cast<size_t>(kevhost::kMaxSceneDepth);
  }
  bool Close() {
    _keys.pop_back();
    return true;
  }
  std::vector<std::set<std::string>> _keys;
};

}  // namespace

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
  // The reader and the JSON library accept and refuse the same texts, and
  // the reader places its fault within the text.
  kevhost::SceneStrings strings;
  const kevhost::ValuesRead inOrder = kevhost::ReadValues(text, strings);
  const std::unique_ptr<kevhost::SceneTape>& tape = inOrder.tape;
  const bool read = tape != nullptr;
  const bool library = SecondOpinion::Accepts(text);
  if (read != library || (!read && inOrder.fault.offset > text.size())) {
    std::fprintf(stderr, "the scene reader %s a text that the JSON library %s (fault %d at %zu)\n",
                 read ? "accepts" : "refuses", library ? "accepts" : "refuses",
                 static_cast<int>(inOrder.fault.kind), inOrder.fault.offset);
    std::abort();
  }
  // Read in parts, whatever its size, the text gives the same values or is
  // refused at the same fault; each count of threads guesses other places
  // for the parts.
  for (const unsigned threads : {2u, 3u, 4u}) {
    kevhost::SceneStrings partsStrings;
    const kevhost::ValuesRead inParts = kevhost::ReadValues(text, partsStrings, {0, threads});
    const std::unique_ptr<kevhost::SceneTape>& parts = inParts.tape;
    if ((parts != nullptr) != read ||
        (read && kevtest::TapeText(*parts) != kevtest::TapeText(*tape)) ||
        (!read && (inParts.fault.kind != inOrder.fault.kind ||
                   inParts.fault.offset != inOrder.fault.offset))) {
      std::fprintf(stderr, "the scene read in parts by %u threads %s\n", threads,
                   read && parts     ? "gives other values"
                   : !read && !parts ? "is refused at another fault"
                   : parts           ? "is accepted"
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
