// The commands of kevhost. Each is a subcommand of the command line: it
// declares its own arguments and options on its CLI11 subcommand, and runs
// once the whole command line has been parsed. A new command is a class
// deriving from Command and one row of the table in CommandLine.cpp.
#ifndef Command_h
#define Command_h

#include "StandardOutput.h"

#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace kevhost::cli {

// Exit statuses: every request carried out; the host could not do its part
// (no module, output lost, objects left alive); bad input (a scene, the
// command line); stopped by SIGINT, as a shell gives it.
enum ExitStatus { kOk = 0, kTrouble = 1, kBadInput = 2, kInterrupted = 130 };

// What every command is given: the program's own options and its output.
struct Context {
  std::string modulePath;  // --module, else $QOR_KEV_MODULE, else the module built beside the host
  StandardOutput& out;
};

class Command {
 public:
  virtual ~Command() = default;
  // Adds the command's arguments and options to its subcommand.
  virtual void Declare(CLI::App& command) = 0;
  // Runs the parsed command; answers the exit status.
  virtual int Run(Context& context) = 0;
};

// The commands, made by the command line for their rows.
std::unique_ptr<Command> MakeRunCommand();
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeRenderCommand();
std::unique_ptr<Command> MakeRegistrationsCommand();
std::unique_ptr<Command> MakeSweepCommand();
std::unique_ptr<Command> MakeReportCommand();

// "kevhost: MESSAGE" on standard error.
void Say(const std::string& message);
// Says what is wrong with the command line, and how to get help; answers kBadInput.
int UsageError(const std::string& message);
// The status of several runs: trouble of the host's own before bad input.
int Worse(int a, int b);

// Says that this build of the stand-in has no checks, which `what` needs; answers kTrouble.
int NoChecks(const std::string& what);

// Reads a whole file; says why not and answers false when it cannot.
bool ReadFile(const std::string& path, std::string& text);
// The rest of the stream, read in large blocks; false on a read error.
bool ReadAll(std::istream& in, std::string& text);

// Loads the module the context names; says why not and answers false when it cannot.
bool LoadTheModule(const Context& context);

}  // namespace kevhost::cli

#endif
