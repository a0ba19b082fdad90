// kevhost registrations: what loading the module filed in the platform's dictionary.
#include "Command.h"
#include "Module.h"
#include "RegistrationList.h"

namespace kevhost::cli {
namespace {

class RegistrationsCommand : public Command {
 public:
  void Declare(CLI::App&) override {}

  ExitStatus Run(Context& context) override {
    LoadModule(context.modulePath);
    context.out.Write(RegistrationList(ModuleRegistrations()));
    return kOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeRegistrationsCommand() {
  return std::make_unique<RegistrationsCommand>();
}

}  // namespace kevhost::cli
