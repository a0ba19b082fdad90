// kevhost registrations: what loading the module filed in the platform's dictionary.
#include "Command.h"
#include "Module.h"
#include "RegistrationList.h"

#include <CLI/CLI.hpp>

namespace kevhost::cli {
namespace {

class RegistrationsCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_flag("--json", _json, "print JSON Lines, a record per registration");
  }

  ExitStatus Run(Context& context) override {
    // Loading comes first, because the registrations listed next are the ones that loading files.
    LoadModule(context.modulePath);
    const std::vector<Registration> registrations = ModuleRegistrations();
    context.out.Write(_json ? RegistrationJsonLines(registrations)
                            : RegistrationList(registrations));
    // A failed write does not change this status; context.out remembers it until its Finish is
    // called.
    return kOk;
  }

 private:
  // Bound by reference in Declare, so this object has to stay alive and in place from there until
  // Run has read the flag.
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeRegistrationsCommand() {
  return std::make_unique<RegistrationsCommand>();
}

}  // namespace kevhost::cli
