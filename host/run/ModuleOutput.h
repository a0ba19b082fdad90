// What the module reports while the host makes it act: the assertion lines
// its impossible states logged, and what it printed on standard output (its
// reports in the development stage), kept apart from the host's own output.
#ifndef ModuleOutput_h
#define ModuleOutput_h

#include <functional>
#include <string>
#include <vector>

namespace kevhost {

struct ModuleOutput {
  std::vector<std::string> assertions;  // each line as logged, without its newline
  std::vector<std::string> printed;     // lines the module wrote on standard output
  bool Empty() const { return assertions.empty() && printed.empty(); }
};
bool operator==(const ModuleOutput& a, const ModuleOutput& b);

// Runs `act` with standard output captured, and answers what was reported
// and printed meanwhile; the platform's logs are empty again afterwards.
ModuleOutput CaptureModuleOutput(const std::function<void()>& act);

}  // namespace kevhost

#endif
