// kevhost registrations: what loading the module filed in the platform's dictionary.
#include "Command.h"
#include "Registrations.h"

#include <CLI/CLI.hpp>

namespace kevhost::cli {
namespace {

class RegistrationsCommand : public Command {
 public:
  void Declare(CLI::App& command) override {
    command.add_flag("--json", _json, "print JSON Lines, a record per registration");
  }

  int Run(Context& context) override {
    if (!LoadTheModule(context)) return kTrouble;
    context.out.Write(_json ? RegistrationsJsonLines() : RegistrationsTable());
    return kOk;
  }

 private:
  bool _json = false;
};

}  // namespace

std::unique_ptr<Command> MakeRegistrationsCommand() {
  return std::make_unique<RegistrationsCommand>();
}

}  // namespace kevhost::cli
