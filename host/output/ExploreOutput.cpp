/*
 * Turns the result of an exploration into text, either as JSON Lines or as a summary for a reader.
 * Both forms number the findings from 1 in the order of result.findings, and that number ties a
 * finding to its scene file, so records and commands must count alike. The commands are put
 * together from shell words: ShowingCommand and ReduceConditionText share JudgingCommand, and
 * ReducingCommand passes the condition on as one quoted argument. Nothing is run or written to
 * disk here; the functions return strings.
 */
#include "ExploreOutput.h"

#include "Json.h"
#include "Printable.h"
#include "Requests.h"
#include "ShellCommand.h"

#include <algorithm>
#include <set>
#include <vector>

namespace kevhost {
namespace {

// A word of a command line as a POSIX shell reads it back.
std::string ShellWord(const std::string& word) {
  // An empty word is quoted too, since unquoted it would vanish from the command line. The cast
  // keeps isalnum defined for bytes above 127, which are negative where char is signed. So
  // out/f-1.json stays as it is, while a path with a space goes through ShellQuoted.
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string("/._-+=:,@%").find(c) != std::string::npos;
  });
  return plain ? word : ShellQuoted(word);
}

// The leading space is part of the result, so callers append it directly and an empty module adds
// nothing at all.
std::string ModuleWords(const std::string& module) {
  return module.empty() ? "" : " --module " + ShellWord(module);
}

std::string StageWords(const ExploreRun& run) { return run.developmentStage ? " --dev-stage" : ""; }

// These two kinds are shown by a plain run of the scene and are reduce conditions by their own
// names; the other kinds are shown through JudgingCommand.
bool Trouble(const Finding& f) { return f.kind == "crash" || f.kind == "leak"; }

// `kevhost explore` judging the scene in FILE by the finding's relation,
// its variants drawn from the finding's seed.
std::string JudgingCommand(const ExploreRun& run, const Finding& f, const std::string& file,
                           const std::string& program = "kevhost") {
  // The file goes in as given: ShowingCommand passes it already quoted, and ReduceConditionText
  // passes the placeholder {}, which ShellWord would quote, as braces are not among its plain
  // characters.
  std::string command =
      program + ModuleWords(run.module) + " explore --scene " + file + StageWords(run);
  if (f.kind == "against") return command + " --against " + ShellWord(run.against);
  // A hang is judged under the relation main; otherwise the kind is itself the relation's name.
  // The seed is the finding's, not the run's: a hang with seed 7 ends in "--relation main --seed
  // 7".
  const std::string relation = f.kind == "hang" ? "main" : f.kind;
  return command + " --relation " + relation + " --seed " + std::to_string(f.seed);
}

const char* const kNamedCodes[] = {"S_OK",   "S_FALSE",       "E_NOTIMPL",   "E_NOINTERFACE",
                                   "E_FAIL", "E_OUTOFMEMORY", "E_UNEXPECTED"};

// The codes reached, named ones first in their usual order, then the
// others, then "-" for the value answers.
std::vector<std::string> CodeColumns(const ExploreResult& result) {
  // The set drops codes repeated between operations and keeps the rest sorted, which gives the
  // unnamed codes a stable order.
  std::set<std::string> seen;
  for (const auto& [operation, codes] : result.reach)
    for (const auto& [code, count] : codes) seen.insert(code);
  std::vector<std::string> columns;
  // erase both tests for a code and removes it, so what stays in the set afterwards is the codes
  // without a fixed place. From "-", E_FAIL, S_OK and X the columns become S_OK, E_FAIL, X, "-".
  for (const char* code : kNamedCodes)
    if (seen.erase(code)) columns.push_back(code);
  // Taken out before the remaining codes are copied, or it would be sorted in among them instead
  // of standing last.
  const bool value = seen.erase("-") > 0;
  columns.insert(columns.end(), seen.begin(), seen.end());
  if (value) columns.push_back("-");
  return columns;
}

// A text already wider than the width comes back whole; without the test the unsigned subtraction
// would wrap round to a huge count.
std::string Padded(const std::string& text, size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// Every operation of the request table, reached or not, by the answers
// its requests got.
std::string ReachTable(const ExploreResult& result) {
  const std::vector<std::string> columns = CodeColumns(result);
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"operation"});
  rows.back().insert(rows.back().end(), columns.begin(), columns.end());
  size_t reached = 0, all = 0;
  // Rows come from the request table and columns from the result, so an operation no scene reached
  // still gets its row, filled with dots.
  for (const RequestRow* row : AllRequestRows()) {
    const std::string name = row->name->interface + "." + row->name->operation;
    const auto found = result.reach.find(name);
    rows.push_back({name});
    ++all;
    reached += found != result.reach.end();
    for (const std::string& code : columns) {
      size_t n = 0;
      // Asked with count first, since at throws for a code this operation never answered.
      if (found != result.reach.end() && found->second.count(code)) n = found->second.at(code);
      rows.back().push_back(n ? std::to_string(n) : ".");
    }
  }
  // One width more than there are codes, for the operation's name in the first column.
  std::vector<size_t> widths(columns.size() + 1, 0);
  for (const auto& row : rows)
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  std::string table = "operations reached: " + std::to_string(reached) + " of " +
                      std::to_string(all) + "; answers by code (. for none):\n";
  for (const auto& row : rows) {
    std::string line;
    // Two spaces part the columns; those after the last cell are stripped again below.
    for (size_t i = 0; i < row.size(); ++i) line += Padded(row[i], widths[i] + 2);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    table += line + "\n";
  }
  return table;
}

Json NullWhenEmpty(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

// A request of 0 stands for none and becomes null. The fields reduce and condition are null
// together, as ReducingCommand is empty whenever the condition is.
Json FindingJson(const ExploreRun& run, const Finding& f, size_t number) {
  return {{"record", "finding"},
          {"number", number},
          {"kind", f.kind},
          {"relation", f.relation},
          {"scene", f.scene},
          {"seed", f.seed},
          {"request", f.request ? Json(f.request) : Json(nullptr)},
          {"detail", f.detail},
          {"file", FindingFile(run, number)},
          {"command", ShowingCommand(run, f, number)},
          {"reduce", NullWhenEmpty(ReducingCommand(run, f, number))},
          {"condition", NullWhenEmpty(ReduceConditionText(run, f))}};
}

std::map<std::string, size_t> ByKind(const ExploreResult& result) {
  std::map<std::string, size_t> kinds;
  for (const Finding& f : result.findings) kinds[f.kind]++;
  return kinds;
}

}  // namespace

// The path is returned unquoted, fit for the record's file field; a command must pass it through
// ShellWord.
std::string FindingFile(const ExploreRun& run, size_t number) {
  return run.directory + "/f-" + std::to_string(number) + ".json";
}

std::string ShowingCommand(const ExploreRun& run, const Finding& f, size_t number) {
  const std::string file = ShellWord(FindingFile(run, number));
  if (Trouble(f)) return "kevhost" + ModuleWords(run.module) + " run " + file + StageWords(run);
  return JudgingCommand(run, f, file);
}

// The kinds with a condition of their own, or none, are settled first, so only relations reach the
// command form. A relation R with seed 7 and the default module gives "command kevhost explore
// --scene {} --relation R --seed 7" and then the fixed ending.
std::string ReduceConditionText(const ExploreRun& run, const Finding& f,
                                const std::string& program) {
  if (Trouble(f)) return f.kind;
  if (f.kind == "hang") return "";
  if (f.kind == "against") return "differs";
  // The judging run keeps what it finds as found, beside the candidate,
  // where the reducer's folder takes it away: reducing it again there would
  // start a reduction inside each try.
  return "command " + JudgingCommand(run, f, "{}", program) +
         " --as-found -o {}.findings >/dev/null 2>&1; test $? -eq 1";
}

// The condition can hold spaces and shell operators, so it is quoted whole to reach --until as a
// single argument. For an against finding it is only the word differs, so the other build has to
// be named separately.
std::string ReducingCommand(const ExploreRun& run, const Finding& f, size_t number) {
  const std::string condition = ReduceConditionText(run, f);
  if (condition.empty()) return "";
  return "kevhost" + ModuleWords(run.module) + " reduce " + ShellWord(FindingFile(run, number)) +
         " --until " + ShellWord(condition) +
         (f.kind == "against" ? " --against " + ShellWord(run.against) : "") + StageWords(run);
}

std::string ExploreJsonLines(const ExploreRun& run, const ExploreResult& result) {
  std::string lines;
  for (size_t i = 0; i < result.findings.size(); ++i)
    lines += JsonText(FindingJson(run, result.findings[i], i + 1)) + "\n";
  Json reach = Json::object();
  for (const auto& [operation, codes] : result.reach) {
    Json counts = Json::object();
    for (const auto& [code, count] : codes) counts[code] = count;
    reach[operation] = std::move(counts);
  }
  // Counts per kind come from a sorted map, as in the summary text, so both list the kinds in the
  // same order.
  Json kinds = Json::object();
  for (const auto& [kind, count] : ByKind(result)) kinds[kind] = count;
  lines += JsonText({{"record", "summary"},
                     {"seed", run.seed},
                     {"size", run.size},
                     {"scenes", result.scenes},
                     {"requests", result.requests},
                     {"runs", result.runs},
                     {"refused", result.refused},
                     {"findings", result.findings.size()},
                     {"kinds", std::move(kinds)},
                     {"reach", std::move(reach)},
                     {"interrupted", result.interrupted}}) +
           "\n";
  return lines;
}

std::string ExploreSummary(const ExploreRun& run, const ExploreResult& result) {
  std::string text = "explored " + std::to_string(result.scenes) + " of " +
                     std::to_string(run.count) + " scenes (seed " + std::to_string(run.seed) +
                     ", size " + std::to_string(run.size) +
                     "): " + std::to_string(result.requests) + " requests, " +
                     std::to_string(result.runs) + " runs";
  if (!run.against.empty()) text += ", each scene also with " + Printable(run.against);
  text += "\n";
  if (result.refused)
    text += "refused (a bad scene, or answers that no output can hold): " +
            std::to_string(result.refused) + " (the first: " + Printable(result.firstRefusal) +
            ")\n";
  text += "findings: " + std::to_string(result.findings.size());
  // The first kind opens the bracket and later ones follow a comma: two crashes and a leak read
  // "findings: 3 (crash 2, leak 1)". Without findings the loop never runs, so the closing bracket
  // is left out as well.
  const char* lead = " (";
  for (const auto& [kind, count] : ByKind(result)) {
    text += lead + kind + " " + std::to_string(count);
    lead = ", ";
  }
  text += result.findings.empty() ? "\n" : ")\n";
  for (size_t i = 0; i < result.findings.size(); ++i) {
    const Finding& f = result.findings[i];
    // The run's relation is named only where it differs from the kind. The detail is cut at 300
    // bytes before Printable, so the limit counts the raw text and not what is shown.
    text += "  f-" + std::to_string(i + 1) + " " + f.kind + " in scene " + std::to_string(f.scene) +
            (f.relation != f.kind ? " (" + f.relation + " run)" : "") +
            (f.request ? ", request " + std::to_string(f.request) : "") + ": " +
            Printable(f.detail.substr(0, 300)) + (f.detail.size() > 300 ? "..." : "") + "\n" +
            "      " + ShowingCommand(run, f, i + 1) + "\n";
  }
  text += ReachTable(result);
  if (result.interrupted) text += "interrupted: the scenes judged until then are shown\n";
  return text;
}

}  // namespace kevhost
