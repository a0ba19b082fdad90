#include "CommandLine.h"

#include "Arguments.h"
#include "Checks.h"
#include "Command.h"
#include "InputFile.h"
#include "ModuleLocation.h"
#include "Printable.h"
#include "SceneFiles.h"
#include "Sweep.h"
#include "SweepWorkers.h"
#include "TextPlace.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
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
constexpr const char* kVersion =
    "kevhost (QORDfuKEVUI) " QOR_HOST_VERSION
    "\n"
    "Copyright (c) 2026 The QORDfuKEVUI developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
constexpr const char* kModuleHelp =
    "the module to load (default: $QOR_KEV_MODULE, else the module built beside kevhost)";
constexpr const char* kMaxSceneSizeHelp =
    "the largest scene text read, in bytes or with a unit (K, M, G); default 1G";
// The program's statuses, as most commands give them; each command's help
// gives its own.
constexpr const char* kExitStatus =
    "Exit status:\n"
    "  0  every request was carried out, whatever the module answered\n"
    "  1  the host could not do its part (no module, output not written) or the module left\n"
    "     objects alive\n"
    "  2  bad input: the command line, or a scene (said with its place)\n";

struct CommandRow {
  const char* name;
  const char* summary;
  const char* usage;       // after "kevhost [--module PATH] "
  const char* exitStatus;  // the command's statuses, after "Exit status:"
  // Why this build lacks the command, empty where it has it; null for a
  // command every build has.
  std::string (*lacking)();
  std::unique_ptr<Command> (*make)();
};

const CommandRow kCommands[] = {
    {"run", "run scenes and print one result per request",
     "run [SCENE...] [--json] [--trace] [--dev-stage] [--expect FILE.jsonl]",
     "  0  every request was carried out, whatever the module answered\n"
     "  1  the host could not do its part (no module, output not written) or the module left\n"
     "     objects alive\n"
     "  2  bad input: the command line, or a scene (said with its place)\n"
     "With --expect: 0 when the output is as expected, 1 when it differs, 2 when it could not be\n"
     "compared (no module, a bad scene, an expected file that cannot be read, objects left "
     "alive).\n",
     nullptr, &MakeRunCommand},
    {"check", "check scenes and say what is wrong, running nothing", "check [SCENE...] [--json]",
     "  0  every scene is fine\n"
     "  1  the host could not do its part (no module, output not written)\n"
     "  2  bad input: the command line, or a scene (said with its place)\n",
     nullptr, &MakeCheckCommand},
    {"render", "run a scene and draw its sheet as an SVG picture",
     "render [SCENE] -o FILE.svg [--dev-stage]",
     "  0  the picture was written, whatever the module answered\n"
     "  1  the host could not do its part (no module, picture not written) or the module left\n"
     "     objects alive\n"
     "  2  bad input: the command line, or a scene (said with its place); no picture written\n",
     nullptr, &MakeRenderCommand},
    {"registrations", "list the module's load-time registrations, in order",
     "registrations [--json]",
     "  0  the registrations were listed\n"
     "  1  the host could not do its part (no module, output not written)\n"
     "  2  bad input: the command line\n",
     nullptr, &MakeRegistrationsCommand},
    {"sweep", "fail each platform call of each request in turn and sort the runs by outcome",
     "sweep [SCENE] [--json] [--request N] [--mode transient|persistent|both] [-j N] "
     "[--dev-stage]\n"
     "                                     [--shard K/N | --shard-count N]\n"
     "       kevhost sweep --merge PART... [--json]",
     "  0    every run ended without a crash, a hang or a leak\n"
     "  1    a run crashed, hung or leaked, or the host could not do its part (no module,\n"
     "       output not written)\n"
     "  2    bad input: the command line, a scene (said with its place), or with --merge\n"
     "       a part that is not one of the sweep's shards, one of each\n"
     "  130  interrupted (^C), or with --merge a part was: the runs made are printed\n",
     nullptr, &MakeSweepCommand},
    {"report", "run a scene and write one self-contained HTML page of it",
     "report [SCENE] -o FILE.html [--sweep | --sweep-from PART...] [--dev-stage]",
     "  0    the page was written, whatever the module answered\n"
     "  1    the host could not do its part (no module, page not written), the module left\n"
     "       objects alive, or with --sweep or --sweep-from a run crashed, hung or leaked\n"
     "  2    bad input: the command line, a scene (said with its place), or a sweep's part\n"
     "       that does not fit; no page written\n"
     "  130  the sweep was interrupted (^C), or a part of it was: no page written\n",
     nullptr, &MakeReportCommand},
    {"reduce", "cut a scene down to the smallest one that still meets a condition",
     "reduce [SCENE] --until CONDITION [--against MODULE] [-o FILE] [-j N] [--max-time SECONDS] "
     "[--dev-stage]",
     "  0    the smallest scene found was written (also when --max-time ended the search)\n"
     "  1    the scene does not meet the condition, or the host could not do its part (no\n"
     "       module, output not written, a build without the reducer)\n"
     "  2    bad input: the command line (a condition refused), or a scene (said with its place)\n"
     "  130  interrupted (^C): the smallest scene so far was written\n",
     &NoReduce, &MakeReduceCommand},
    {"explore", "draw random scenes and judge each by what must hold of any scene",
     "explore [--seed S] [--count N] [--size M] [-o DIR] [-j N] [--against MODULE] "
     "[--scene FILE] [--relation NAME] [--as-found] [--write-scenes] [--dev-stage]",
     "  0    no scene crashed, hung, leaked or broke a relation\n"
     "  1    something was found (each in DIR), or the host could not do its part (no module,\n"
     "       a file not written, a build without child processes)\n"
     "  2    bad input: the command line, or the scene of --scene (said with its place)\n"
     "  130  interrupted (^C): what was found until then is written\n",
     &NoExplore, &MakeExploreCommand},
};
constexpr const char* kHelpSummary = "print the usage of kevhost or of one command";

const CommandRow* RowOf(const std::string& name) {
  for (const CommandRow& row : kCommands)
    if (name == row.name) return &row;
  return nullptr;
}

// How far apart two words are: the edits (a letter added, left out,
// changed, or two swapped) that turn one into the other.
size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] =
          std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// "; did you mean 'run'?" for the nearest of the words when it is near
// enough to be a slip of the fingers, or for the one word it begins (a name
// cut short, "--mod"), else nothing. A letter alone ("-x") is near every
// other and suggests none.
std::string Suggestion(const std::string& word, const std::vector<std::string>& words) {
  if (word.size() - std::min(word.find_first_not_of('-'), word.size()) < 2) return "";
  const std::string* best = nullptr;
  size_t bestDistance = 0;
  for (const std::string& candidate : words) {
    const size_t distance = Distance(word, candidate);
    if (!best || distance < bestDistance) best = &candidate, bestDistance = distance;
  }
  const auto begun = [&](const std::string& candidate) { return candidate.rfind(word, 0) == 0; };
  if (word.size() >= 3 && std::count_if(words.begin(), words.end(), begun) == 1)
    return "; did you mean '" + *std::find_if(words.begin(), words.end(), begun) + "'?";
  if (!best || bestDistance > std::max<size_t>(1, word.size() / 3)) return "";
  return "; did you mean '" + *best + "'?";
}

// Help with the usage first, then what the command is for, its arguments
// and options, the program's own options where a command's help is asked,
// and the exit statuses.
class HelpFormat : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode mode) const override {
    if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
    std::stringstream out;
    out << make_usage(app, "") << "\n" << app->get_description() << "\n";
    // The build that lacks the command says so in the help too, as the command does.
    const CommandRow* row = app->get_parent() ? RowOf(app->get_name()) : nullptr;
    if (row && row->lacking && !row->lacking().empty())
      out << "Not in this build: " << row->lacking() << ".\n";
    out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    const std::string footer = app->get_footer();
    if (!footer.empty()) out << "\n" << footer << "\n";
    return out.str();
  }
  std::string make_usage(const CLI::App* app, std::string) const override {
    if (!app->get_parent())
      return std::string("Usage: ") + kProgram + " [--module PATH] COMMAND [ARGUMENTS]\n       " +
             kProgram + " help [COMMAND]\n       " + kProgram + " --version\n";
    if (app->get_name() == "help") return std::string("Usage: ") + kProgram + " help [COMMAND]\n";
    return std::string("Usage: ") + kProgram + " [--module PATH] " + RowOf(app->get_name())->usage +
           "\n";
  }
};

// A size: a number of bytes, or of 1024s, 1024²s... with a unit K, M, G or T
// (KB and KiB alike, in any case); false for anything else, or a size
// beyond what the system can hold.
bool ReadSize(const std::string& text, size_t& bytes) {
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits == 0) return false;
  std::string unit = text.substr(digits);
  std::transform(unit.begin(), unit.end(), unit.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "", "b"; "k", "kb", "kib"; "m", ...: the power of 1024 is the unit's letter.
  const std::string letters = "kmgt";
  const bool bytesAlone = unit.empty() || unit == "b";
  if (!bytesAlone && letters.find(unit[0]) == std::string::npos) return false;
  const size_t power = bytesAlone ? 0 : letters.find(unit[0]) + 1;
  const std::string rest = bytesAlone ? "" : unit.substr(1);
  if (rest != "" && rest != "b" && rest != "ib") return false;
  errno = 0;
  unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno || value > std::numeric_limits<size_t>::max()) return false;
  for (size_t i = 0; i < power; ++i) {
    if (value > std::numeric_limits<size_t>::max() / 1024) return false;
    value *= 1024;
  }
  bytes = static_cast<size_t>(value);
  return true;
}

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// "-3", "-0.5": what no option is named.
bool IsNumber(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' &&
         std::isdigit(static_cast<unsigned char>(argument[1]));
}

// "run", "run and check", "run, check and render".
std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  return text;
}

// Where the value of "--name=VALUE" starts after its '=', or npos for an
// argument that holds no value.
size_t JoinedValue(const std::string& argument) {
  return argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
}

// Whether the argument after an option is its value.
bool TakesNext(const CLI::Option& option, const std::string& argument) {
  return option.get_items_expected_min() > 0 && JoinedValue(argument) == std::string::npos;
}

// The names an option goes by, "-o" and "--output".
std::vector<std::string> NamesOf(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const std::string& s : option.get_snames()) names.push_back("-" + s);
  for (const std::string& l : option.get_lnames()) names.push_back("--" + l);
  return names;
}

// "-o (--output)", "--expect".
std::string Called(const CLI::Option& option) {
  const std::vector<std::string> names = NamesOf(option);
  std::string text = names.front();
  for (size_t i = 1; i < names.size(); ++i) text += (i == 1 ? " (" : ", ") + names[i];
  return names.size() > 1 ? text + ")" : text;
}

// The command line as CLI11 reads it, with a command object behind each subcommand.
class Parser {
 public:
  explicit Parser(Context& context) : _app(kDescription, kProgram), _context(context) {
    _app.formatter(std::make_shared<HelpFormat>());
    // The same command line on every system: an argument that starts with a
    // slash is a path, also where CLI11 would read it as an option ("/help").
    _app.allow_windows_style_options(false);
    _app.set_help_flag("-h,--help", "print this help and exit");
    // Said before anything else is read (Run); declared for the help.
    _app.add_flag("--version", "print the version and exit");
    _context.modulePath = DefaultModulePath();
    _module = _app.add_option("--module", _context.modulePath, kModuleHelp)->type_name("PATH");
    _maxSceneSize = _app.add_option("--max-scene-size", _maxSceneSizeText, kMaxSceneSizeHelp)
                        ->type_name("SIZE");
    // Options of the program may also follow the command's name.
    _app.fallthrough();
    _app.require_subcommand(0, 1);
    _app.allow_extras();
    const std::string global = std::string("Options of kevhost, before or after the command:\n") +
                               "  --module PATH               " + kModuleHelp + "\n" +
                               "  --max-scene-size SIZE       " + kMaxSceneSizeHelp + "\n";
    for (const CommandRow& row : kCommands) {
      CLI::App* sub = _app.add_subcommand(row.name, row.summary);
      sub->group("Commands");
      sub->set_help_flag("-h,--help", "print this help and exit");
      sub->footer(global + "\nExit status:\n" + row.exitStatus);
      _commands.push_back({sub, row.make()});
      _commands.back().second->Declare(*sub);
    }
    _help = _app.add_subcommand("help", kHelpSummary);
    _help->group("Commands");
    _help->footer(std::string("Exit status: 0, or 2 for a command that does not exist.\n"));
    _help->add_option("command", _helpTopic, "the command")->type_name("COMMAND");
    _app.footer(std::string(kExitStatus) + "\nRun '" + kProgram +
                " help COMMAND' for the arguments and options of a command, and its exit status.");
  }

  ExitStatus Run(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--version") != arguments.end()) {
      _context.out.Write(kVersion);
      return kOk;
    }
    try {
      _app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
      return Help(Selected());
    } catch (const CLI::ParseError& e) {
      RefuseExamined(arguments);
      throw Failure::Usage(e.what(), Selected());
    }
    RefuseExamined(arguments);
    if (_module->count() && _context.modulePath.empty())
      throw Failure::Usage("--module: the path is empty");
    if (_maxSceneSize->count() && !ReadSize(_maxSceneSizeText, _context.maxSceneSize))
      throw Failure::Usage("--max-scene-size is a size in bytes, or with a unit (K, M, G), not '" +
                           Printable(_maxSceneSizeText) + "'");
    if (_help->parsed()) return Help(_helpTopic);
    for (auto& [sub, command] : _commands)
      if (sub->parsed()) return RunCommand(sub->get_name(), *command);
    throw Failure::Usage("no command given");
  }

 private:
  std::vector<std::string> CommandNames() const {
    std::vector<std::string> names;
    for (const CommandRow& row : kCommands) names.push_back(row.name);
    names.push_back("help");
    return names;
  }

  // The command whose --help was asked for, or none for the program's own.
  std::string Selected() const {
    for (const auto& [sub, command] : _commands)
      if (sub->parsed()) return sub->get_name();
    return _help->parsed() ? "help" : "";
  }

  // The option of the command, or of the program, that goes by `name`.
  const CLI::Option* OptionNamed(const CLI::App* command, const std::string& name) const {
    for (const CLI::App* app : {command, static_cast<const CLI::App*>(&_app)}) {
      if (!app) continue;
      for (const CLI::Option* option : app->get_options()) {
        const std::vector<std::string> names = NamesOf(*option);
        if (std::find(names.begin(), names.end(), name) != names.end()) return option;
      }
    }
    return nullptr;
  }

  std::vector<std::string> OptionNames(const CLI::App* command) const {
    std::vector<std::string> names;
    for (const CLI::App* app : {command, static_cast<const CLI::App*>(&_app)})
      if (app)
        for (const CLI::Option* option : app->get_options())
          for (const std::string& name : NamesOf(*option)) names.push_back(name);
    return names;
  }

  // Reads the command line as CLI11 will, against the options and arguments
  // the commands declared, and throws the first thing wrong with it as a bad
  // command line in the program's own words, of the command it concerns.
  void RefuseExamined(const std::vector<std::string>& arguments) const {
    const CLI::App* command = nullptr;
    std::string name;
    std::vector<std::string> positionals;
    std::vector<const CLI::Option*> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string& argument = arguments[i];
      if (!IsOption(argument)) {
        if (command) {
          positionals.push_back(argument);
          continue;
        }
        if (argument == "help" || RowOf(argument)) {
          name = argument;
          command = _app.get_subcommand(argument);
          continue;
        }
        throw Failure::Usage(
            "unknown command '" + Printable(argument) + "'" + Suggestion(argument, CommandNames()),
            "");
      }
      const CLI::Option* option = RefuseOption(
          command, name, argument, i + 1 < arguments.size() ? &arguments[i + 1] : nullptr);
      // A value is given once; a flag may be repeated.
      if (option->get_items_expected_min() > 0 &&
          std::find(given.begin(), given.end(), option) != given.end())
        throw Failure::Usage("the option " + Called(*option) + " is given more than once", name);
      given.push_back(option);
      if (TakesNext(*option, argument)) ++i;
      // An option of several values (sweep --merge PART...) takes, as CLI11
      // does, every argument up to the next option.
      if (option->get_items_expected_max() > 1)
        while (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) ++i;
    }
    if (command) RefuseArguments(*command, name, positionals, given);
  }

  // The option an argument names, given as "--name", "--name=VALUE" or
  // "-n"; refused when the command and the program have none of that name,
  // when a flag is given a value, or when an option lacks its value (in the
  // argument, or `next`).
  const CLI::Option* RefuseOption(const CLI::App* command, const std::string& name,
                                  const std::string& argument, const std::string* next) const {
    const size_t equals = JoinedValue(argument);
    const std::string option = argument.substr(0, equals);
    const CLI::Option* declared = OptionNamed(command, option);
    if (!declared) RefuseUnknown(command, name, option);
    const bool flag = declared->get_items_expected_min() == 0;
    if (flag && equals != std::string::npos)
      throw Failure::Usage("the option " + Called(*declared) + " takes no value", name);
    const bool joinedValue = equals != std::string::npos && equals + 1 < argument.size();
    // A value may be a negative number ("-j -3"), which the option then refuses in its own words.
    const bool valueNext = next && (!IsOption(*next) || IsNumber(*next));
    if (!flag && !joinedValue && (equals != std::string::npos || !valueNext))
      throw Failure::Usage(
          "the option " + Called(*declared) + " needs a value (" + declared->get_type_name() + ")",
          name);
    return declared;
  }

  // An option that neither the command nor the program has: said with the
  // commands that have it, else with the name it is near to.
  [[noreturn]] void RefuseUnknown(const CLI::App* command, const std::string& name,
                                  const std::string& option) const {
    std::vector<std::string> others;
    for (const auto& [sub, c] : _commands)
      if (sub != command && OptionNamed(sub, option)) others.push_back(sub->get_name());
    if (command && !others.empty())
      throw Failure::Usage("the option '" + Printable(option) + "' is not one of " + name + "'s: " +
                               Listed(others) + (others.size() == 1 ? " takes" : " take") + " it",
                           name);
    throw Failure::Usage(
        "unknown option '" + Printable(option) + "'" + Suggestion(option, OptionNames(command)),
        name);
  }

  // The command's arguments, against their count, and its required options.
  void RefuseArguments(const CLI::App& command, const std::string& name,
                       const std::vector<std::string>& positionals,
                       const std::vector<const CLI::Option*>& given) const {
    if (std::find_if(given.begin(), given.end(),
                     [](const CLI::Option* o) { return o->check_lname("help"); }) != given.end())
      return;
    const std::vector<const CLI::Option*> declared =
        command.get_options([](const CLI::Option* o) { return o->get_positional(); });
    const CLI::Option* positional = declared.empty() ? nullptr : declared.front();
    if (!positional && !positionals.empty())
      throw Failure::Usage(
          "'" + Printable(positionals.front()) + "' is not expected: the command takes no argument",
          name);
    if (positional && positional->get_items_expected_max() == 1 && positionals.size() > 1)
      throw Failure::Usage("one " + positional->get_type_name() + " only: '" +
                               Printable(positionals[1]) + "' is one too many",
                           name);
    if (positional && positional->get_required() && positionals.empty())
      throw Failure::Usage("a " + positional->get_type_name() + " is required", name);
    for (const CLI::Option* option :
         command.get_options([](const CLI::Option* o) { return o->nonpositional(); }))
      if (option->get_required() && std::find(given.begin(), given.end(), option) == given.end())
        throw Failure::Usage("the option " + Called(*option) + " is required", name);
    if (name == "help" && !positionals.empty() && positionals[0] != "help" &&
        !RowOf(positionals[0]))
      throw Failure::Usage("unknown command '" + Printable(positionals[0]) + "'" +
                               Suggestion(positionals[0], CommandNames()),
                           name);
  }

  // Runs the command; a bad command line it finds is said as its own.
  ExitStatus RunCommand(const std::string& name, Command& command) {
    ExitStatus status = kOk;
    if (const std::optional<Failure> failure = Attempt([&] { status = command.Run(_context); }))
      throw failure->OfCommand(name);
    return status;
  }

  ExitStatus Help(const std::string& command) {
    const CLI::App* app = command.empty() ? &_app : _app.get_subcommand(command);
    _context.out.Write(app->help());
    return kOk;
  }

  CLI::App _app;
  Context& _context;
  CLI::Option* _module = nullptr;
  CLI::Option* _maxSceneSize = nullptr;
  std::string _maxSceneSizeText;
  std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> _commands;
  CLI::App* _help = nullptr;
  std::string _helpTopic;
};

// A failure in the form compilers write and editors read: "FILE:LINE:COLUMN:
// error: MESSAGE" at a place in a file's text, "FILE:LINE:COLUMN: error:
// PATH: MESSAGE" at a value of a scene (without the line and column where
// the text no longer holds it), "FILE: error: MESSAGE" for a file, and "kevhost:
// error: MESSAGE" for the program and its command line ("kevhost: error:
// COMMAND: MESSAGE" for a command's).
std::string Diagnostic(const Failure& failure) {
  const std::string& source = failure.Source();
  const std::string& place = failure.Place();
  const std::string& message = failure.Message();
  if (failure.IsUsage())
    return std::string(kProgram) + ": error: " + (source.empty() ? "" : source + ": ") + message;
  const std::string file = source.empty() ? kProgram : Printable(source);
  if (place.empty()) return file + ": error: " + message;
  if (IsTextPlace(place)) return file + ":" + place + ": error: " + message;
  const std::string& position = failure.Position();
  return file + (position.empty() ? "" : ":" + position) + ": error: " + place + ": " + message;
}

}  // namespace

void Say(const Failure& failure) {
  std::fprintf(stderr, "%s\n", Diagnostic(PlacedInScene(failure)).c_str());
  if (failure.IsUsage())
    std::fprintf(stderr, "Try '%s %s' for more information.\n", kProgram,
                 failure.Source().empty() ? "--help" : ("help " + failure.Source()).c_str());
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
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  // A worker of a sweep, which this program started anew: no command.
  if (arguments.size() == 4 && arguments[1] == kSweepWorkerArgument) ServeSweepWorker(arguments[3]);
  StandardInputClosed();
  StandardOutput out;
  Context context{"", out};
  Parser parser(context);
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
