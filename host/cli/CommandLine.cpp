#include "CommandLine.h"

#include "Arguments.h"
#include "Command.h"
#include "ModuleLocation.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <sstream>
#include <vector>

#ifndef QOR_HOST_VERSION
#error "the build gives the host its version"
#endif

namespace kevhost::cli {
namespace {

constexpr const char* kProgram = "kevhost";
constexpr const char* kDescription =
    "kevhost loads the module as the platform does, puts a scene's annotation objects and tooltip "
    "items\n"
    "in front of it, asks what the drafting application and the markup code ask, and shows the "
    "answers.";

struct CommandRow {
  const char* name;
  const char* summary;
  std::unique_ptr<Command> (*make)();
};

const CommandRow kCommands[] = {
    {"run", "run scenes and print one result per request", &MakeRunCommand},
    {"check", "check scenes and say what is wrong, running nothing", &MakeCheckCommand},
    {"render", "run a scene and draw its sheet as an SVG picture", &MakeRenderCommand},
    {"registrations", "list the module's load-time registrations, in order",
     &MakeRegistrationsCommand},
    {"sweep", "fail each platform call of each request in turn and sort the runs by outcome",
     &MakeSweepCommand},
    {"report", "run a scene and write one self-contained HTML page of it", &MakeReportCommand},
};

std::string HelpOf(const CLI::App& app, const std::string& command) {
  if (command.empty())
    return app.get_formatter()->make_help(&app, kProgram, CLI::AppFormatMode::Normal);
  const CLI::App* sub = app.get_subcommand(command);
  return sub->get_formatter()->make_help(sub, std::string(kProgram) + " " + command,
                                         CLI::AppFormatMode::Normal);
}

// The command line as CLI11 reads it, with a command object behind each subcommand.
class Parser {
 public:
  explicit Parser(Context& context) : _app(kDescription, kProgram), _context(context) {
    // The same command line on every system: an argument that starts with a
    // slash is a path, also where CLI11 would read it as an option ("/help").
    _app.allow_windows_style_options(false);
    _app.set_version_flag("--version", QOR_HOST_VERSION, "print the version and exit");
    _app.set_help_flag("-h,--help", "print this help and exit");
    _context.modulePath = DefaultModulePath();
    _app.add_option(
            "--module", _context.modulePath,
            "the module to load (default: $QOR_KEV_MODULE, else the module built beside kevhost)")
        ->type_name("PATH");
    _app.add_option("--max-scene-size", _context.maxSceneSize,
                    "the largest scene text read, in bytes or with a unit (K, M, G); default 1G")
        ->transform(CLI::AsSizeValue(false).description(""))
        ->type_name("SIZE");
    // Options of the program may also follow the command's name.
    _app.fallthrough();
    _app.require_subcommand(0, 1);
    for (const CommandRow& row : kCommands) {
      CLI::App* sub = _app.add_subcommand(row.name, row.summary);
      sub->set_help_flag("-h,--help", "print this help and exit");
      _commands.push_back({sub, row.make()});
      _commands.back().second->Declare(*sub);
    }
    _help = _app.add_subcommand("help", "print the usage of kevhost or of one command");
    _app.footer("Run 'kevhost help COMMAND' for the arguments and options of a command.");
    _help->add_option("command", _helpTopic, "the command")->check(CLI::IsMember(Names()));
  }

  ExitStatus Run(int argc, char** argv) {
    try {
      _app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
      return Help(Selected());
    } catch (const CLI::CallForVersion& e) {
      _context.out.Write(std::string(e.what()) + "\n");
      return kOk;
    } catch (const CLI::ParseError& e) {
      throw Failure::Usage(e.what());
    }
    if (_help->parsed()) return Help(_helpTopic);
    for (auto& [sub, command] : _commands)
      if (sub->parsed()) return command->Run(_context);
    throw Failure::Usage("no command given");
  }

 private:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const CommandRow& row : kCommands) names.push_back(row.name);
    return names;
  }
  // The command whose --help was asked for, or none for the program's own.
  std::string Selected() const {
    for (const auto& [sub, command] : _commands)
      if (sub->parsed()) return sub->get_name();
    return {};
  }
  ExitStatus Help(const std::string& command) {
    _context.out.Write(HelpOf(_app, command));
    return kOk;
  }

  CLI::App _app;
  Context& _context;
  std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> _commands;
  CLI::App* _help = nullptr;
  std::string _helpTopic;
};

}  // namespace

void Say(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

void Say(const Failure& failure) {
  Say(failure.Text());
  if (failure.IsUsage()) std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgram);
}

ExitStatus Settle(const std::function<ExitStatus()>& work) {
  ExitStatus status = kOk;
  if (const std::optional<Failure> failure = Attempt([&] { status = work(); })) {
    Say(*failure);
    return failure->Status();
  }
  return status;
}

int Main(int argc, char** argv) {
  StandardOutput out;
  Context context{"", out};
  Parser parser(context);
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  const int count = static_cast<int>(pointers.size());
  const ExitStatus status = Settle([&] { return parser.Run(count, pointers.data()); });
  // Output that could not be written is trouble, whatever the command came to.
  return Worse(status, Settle([&] {
                 out.Finish();
                 return kOk;
               }));
}

}  // namespace kevhost::cli
