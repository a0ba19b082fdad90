// kevhost registrations: what loading the module filed in the platform's dictionary.
#include "Command.h"
#include "Registrations.h"

#include <sstream>

namespace kevhost::cli {
namespace {

class RegistrationsCommand : public Command {
 public:
  void Declare(CLI::App&) override {}

  int Run(Context& context) override {
    if (!LoadTheModule(context)) return kTrouble;
    std::ostringstream listing;
    PrintRegistrations(listing);
    context.out.Write(listing.str());
    return kOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeRegistrationsCommand() {
  return std::make_unique<RegistrationsCommand>();
}

}  // namespace kevhost::cli
