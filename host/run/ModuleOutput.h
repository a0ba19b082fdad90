// What the module reports while the host makes it act: the assertion lines
// its impossible states logged, and what it printed on standard output (its
// reports in the development stage), kept apart from the host's own output.
#ifndef ModuleOutput_h
#define ModuleOutput_h

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kevhost {

class StdoutCapture;

struct ModuleOutput {
  std::vector<std::string> assertions;  // each line as logged, without its newline
  std::vector<std::string> printed;     // lines the module wrote on standard output
  bool Empty() const { return assertions.empty() && printed.empty(); }
};
bool operator==(const ModuleOutput& a, const ModuleOutput& b);

// Runs `act` with standard output captured, and answers what was reported
// and printed meanwhile; the platform's logs are empty again afterwards.
ModuleOutput CaptureModuleOutput(const std::function<void()>& act);

// The same for many acts in a row (a run's requests), with standard output
// captured once for them all: each act's printed lines are found by the
// offsets of the capture before and after it, and handed over when the
// capture ends, so that an act costs a flush and not a capture of its own.
class ModuleOutputs {
 public:
  ModuleOutputs();
  ~ModuleOutputs();
  ModuleOutputs(const ModuleOutputs&) = delete;
  ModuleOutputs& operator=(const ModuleOutputs&) = delete;

  // Where an act's output goes: asked only when the act reported or printed
  // anything (most do neither), for its assertions at once and for its
  // printed lines at Finish, and kept until then.
  using Place = std::function<ModuleOutput&()>;
  // Runs `act`, whose output goes `into` its place.
  void Capture(const std::function<void()>& act, Place into);
  // Ends the capture and gives each act its printed lines.
  void Finish();

 private:
  struct Part {
    Place into;
    size_t begin, end;
  };
  std::unique_ptr<StdoutCapture> _capture;
  std::vector<Part> _parts;
  size_t _offset = 0;  // where the last act ended
};

}  // namespace kevhost

#endif
