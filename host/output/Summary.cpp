/*
 * Tallies a run in one pass over its construction steps and one over its requests, both adding to
 * the same report counts.
 */
#include "Summary.h"

#include "CodeNames.h"

#include <algorithm>

namespace kevhost {
namespace {

void Add(Summary& s, const ModuleOutput& reports) {
  s.assertions += reports.assertions.size();
  s.printed += reports.printed.size();
}

void Add(Summary& s, const RequestResult& r) {
  ++s.requests;
  Add(s, r.reports());
  s.effects += r.effects().Count();
  if (!r.answer.code) {
    ++s.valueAnswers;
    return;
  }
  const std::string name = CodeName(*r.answer.code);
  // A linear search, since the list keeps the order of first answers: S_OK, S_FALSE, S_OK leave
  // S_OK with 2, then S_FALSE with 1.
  const auto it = std::find_if(s.results.begin(), s.results.end(),
                               [&](const auto& c) { return c.first == name; });
  if (it == s.results.end())
    s.results.emplace_back(name, 1);
  else
    ++it->second;
}

}  // namespace

Summary Summarise(const RunResult& run) {
  Summary s;
  for (const Construction& c : run.construction) Add(s, c.reports);
  for (const RequestResult& r : run.requests) Add(s, r);
  return s;
}

}  // namespace kevhost
