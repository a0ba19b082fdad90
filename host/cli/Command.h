// The commands of kevhost. Each is a subcommand of the command line: it
// declares its own arguments and options on its CLI11 subcommand, and runs
// once the whole command line has been parsed. A new command is a class
// deriving from Command and one row of the table in CommandLine.cpp.
#ifndef Command_h
#define Command_h

#include "Failure.h"
#include "StandardOutput.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace kevhost::cli {

// How large a scene's text may be unless --max-scene-size says otherwise: a
// scene of a million objects is about 350 MB.
constexpr size_t kDefaultMaxSceneSize = size_t(1) << 30;

// What every command is given: the program's own options and its output.
struct Context {
  std::string modulePath;  // --module, else $QOR_KEV_MODULE, else the module built beside the host
  StandardOutput& out;
  size_t maxSceneSize = kDefaultMaxSceneSize;  // --max-scene-size, in bytes
};

class Command {
 public:
  virtual ~Command() = default;
  // Adds the command's arguments and options to its subcommand.
  virtual void Declare(CLI::App& command) = 0;
  // Runs the parsed command and answers what its result comes to; what
  // keeps it from running is thrown as a Failure.
  virtual ExitStatus Run(Context& context) = 0;
};

// The commands, made by the command line for their rows.
std::unique_ptr<Command> MakeRunCommand();
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeRenderCommand();
std::unique_ptr<Command> MakeRegistrationsCommand();
std::unique_ptr<Command> MakeSweepCommand();
std::unique_ptr<Command> MakeReportCommand();
std::unique_ptr<Command> MakeReduceCommand();
std::unique_ptr<Command> MakeExploreCommand();

// A failure on standard error as kevhost says it, in the form compilers
// use, which editors read: "FILE:LINE:COLUMN: error: MESSAGE" at a place in
// a file ("FILE:LINE:COLUMN: error: PATH: MESSAGE" at a scene's value),
// "FILE: error: MESSAGE" for a file, "kevhost: error: MESSAGE" for
// the program and its command line; after a bad command line, where to find
// the usage (of the command, or of the program).
void Say(const Failure& failure);
// Runs `work` and answers its status; a Failure it throws is said, and its status answered.
ExitStatus Settle(const std::function<ExitStatus()>& work);

}  // namespace kevhost::cli

#endif
