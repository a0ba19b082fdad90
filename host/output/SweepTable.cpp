#include "SweepTable.h"

#include "Printable.h"
#include "RecordJson.h"
#include "RequestText.h"
#include "Text.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace kevhost {
namespace {

std::string NameOf(const RequestSweep& r) {
  return RequestName(r.object, r.interface, r.operation);
}

// The time a sweep joined from its parts took is not known: each part's
// records are the same on every machine and at every pace, and say none.
std::string Figures(const SweepResult& sweep, const std::string& sceneName) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, " in %.2f s", sweep.seconds);
  return "sweep of " + Printable(sceneName) + ": " + SweepCounts(sweep) +
         (sweep.seconds < 0 ? "" : seconds) + "\n";
}

// The counts table's columns as the terminal shows them, each as wide as its
// widest cell, its heading's included: the request's number (and a space),
// its name (and two), its calls, then two spaces before its runs and before
// each outcome's count.
struct CountsWidths {
  size_t index = 4, name = 7, calls = 5, runs = 4;
  size_t counts[kOutcomes];
};

// A row of the counts table: the request's columns, then a count per outcome.
std::string CountsRow(const CountsWidths& w, const std::string& index, const std::string& name,
                      const std::string& calls, const std::string& runs,
                      const std::vector<std::string>& counts) {
  std::string text = Pad(index, w.index) + Pad(name, w.name + 2) +
                     Pad(calls, w.calls, Align::Right) + "  " + Pad(runs, w.runs, Align::Right);
  for (int i = 0; i < kOutcomes; ++i)
    text += "  " + Pad(counts[static_cast<size_t>(i)], w.counts[i], Align::Right);
  return text + "\n";
}

std::vector<std::string> CountTexts(const int (&counts)[kOutcomes]) {
  std::vector<std::string> texts;
  for (int count : counts) texts.push_back(std::to_string(count));
  return texts;
}

std::string CountsTable(const SweepResult& sweep) {
  int totals[kOutcomes] = {};
  for (const RequestSweep& r : sweep.requests)
    for (int i = 0; i < kOutcomes; ++i) totals[i] += r.counts[i];
  CountsWidths w;
  std::vector<std::string> headings;
  for (int i = 0; i < kOutcomes; ++i) {
    headings.push_back(OutcomeName(static_cast<Outcome>(i)));
    w.counts[i] = std::max(headings.back().size(), std::to_string(totals[i]).size());
  }
  w.runs = std::max(w.runs, std::to_string(sweep.runs.size()).size());
  for (const RequestSweep& r : sweep.requests) {
    w.index = std::max(w.index, Digits(static_cast<size_t>(r.index)) + 1);
    w.name = std::max(w.name, Columns(NameOf(r)));
    w.calls = std::max(w.calls, Digits(r.calls.size()));
    w.runs = std::max(w.runs, Digits(static_cast<size_t>(r.runs)));
  }
  std::string text = CountsRow(w, "#", "request", "calls", "runs", headings);
  for (const RequestSweep& r : sweep.requests)
    text += CountsRow(w, std::to_string(r.index), NameOf(r), std::to_string(r.calls.size()),
                      std::to_string(r.runs), CountTexts(r.counts));
  return text + CountsRow(w, "", "all", "", std::to_string(sweep.runs.size()), CountTexts(totals));
}

// Each outcome that occurs, with what it means.
std::string Legend(const SweepResult& sweep) {
  std::string text;
  for (int i = 0; i < kOutcomes; ++i) {
    const Outcome outcome = static_cast<Outcome>(i);
    if (CountOf(sweep, outcome))
      text += "  " + Pad(OutcomeName(outcome), 15) + "  " + OutcomeMeaning(outcome) + "\n";
  }
  // With no runs there are no lines, and the heading is dropped with them.
  return text.empty() ? "" : "what the outcomes mean:\n" + text;
}

std::string AnswerText(const RequestResult& r) {
  return ResultText(r) + "  out=" + JsonText(r.answer.out);
}

// What a run that needs a look answered, beside the unfaulted answer, and
// what it left behind: all of its entry but the first line.
std::string LookDetails(const FaultedRun& run, const RequestSweep& request) {
  std::string text;
  if (const std::optional<RequestResult>& a = run.answered) {
    // A result code or an out value is enough for an answer line; with neither there is nothing to
    // set beside the unfaulted answer.
    if (a->answer.code || !a->answer.out.is_null())
      text += "    answer:    " + AnswerText(*a) + "\n";
  }
  text += "    unfaulted: " + AnswerText(request.unfaulted) + "\n";
  if (const std::optional<RequestResult>& a = run.answered) {
    for (const std::string& line : a->reports().assertions)
      text += "    report: " + Printable(line) + "\n";
    if (a->effects().Count()) text += "    effects: " + JsonText(EffectsJson(a->effects())) + "\n";
  }
  if (!run.differs.empty())
    text += "    output differs from the unfaulted run in requests " + JsonText(Json(run.differs)) +
            "\n";
  // A missing audit and an empty one both print nothing here; FaultJson gives null for the missing
  // one.
  if (run.alive && !run.alive->empty()) {
    text += "    left alive:\n";
    for (const QORStandIn::AuditRow& row : *run.alive)
      text += "      " + row.className + ": " + std::to_string(row.objects) + " alive, " +
              std::to_string(row.refs) + " references\n";
  }
  if (!run.signal.empty()) text += "    ended by " + run.signal + "\n";
  // Exit status 0 gets no line, though FaultJson still records it.
  if (run.exitStatus && *run.exitStatus != 0)
    text += "    exit status " + std::to_string(*run.exitStatus) + "\n";
  if (run.errors)
    for (size_t at = 0; at < run.errors->size();) {
      // For "a\nb" the first pass takes "a" and moves to 2. The second finds no newline, so end -
      // at is huge, substr stops at the end of the text and at becomes the size. A final newline
      // adds no empty entry, because at then equals the size already.
      const size_t end = run.errors->find('\n', at);
      text += "    stderr: " + Printable(run.errors->substr(at, end - at)) + "\n";
      at = end == std::string::npos ? run.errors->size() : end + 1;
    }
  return text;
}

// The mode is passed in, not taken from the run, since Looks may name both modes at once.
std::string LookHead(const FaultedRun& run, const RequestSweep& request, const char* mode) {
  return "request " + std::to_string(run.request) + " (" + NameOf(request) + "), call " +
         std::to_string(run.call) + " of " + std::to_string(request.calls.size()) + " failed (" +
         run.failed + "), " + mode + ": " + OutcomeName(run.outcome) + "\n";
}

// The runs that need a look, the most serious first (outcomes are declared
// in that order); a call's transient and persistent runs are one entry when
// they came to the same outcome and output.
std::string Looks(const SweepResult& sweep) {
  // Persistent runs by request and call, where a transient run finds its twin. The pointers lead
  // into sweep.runs, which stays unchanged while they are in use.
  std::map<std::pair<int, int>, const FaultedRun*> persistent;
  for (const FaultedRun& run : sweep.runs)
    if (run.persistent) persistent[{run.request, run.call}] = &run;
  // Persistent runs already told together with their transient twin.
  std::set<const FaultedRun*> told;
  std::string text;
  for (int i = 0; i < kOutcomes; ++i)
    for (const FaultedRun& run : sweep.runs) {
      if (!NeedsLook(run.outcome) || run.outcome != static_cast<Outcome>(i) || told.count(&run))
        continue;
      const RequestSweep& request = sweep.Request(run.request);
      const std::string details = LookDetails(run, request);
      const char* mode = ModeName(run);
      const auto twin = persistent.find({run.request, run.call});
      // Folding starts from the transient run, which therefore has to precede its twin in
      // sweep.runs. The whole detail text is compared, so one differing effect or error line keeps
      // two entries. If call 3 of request 2 has the same outcome and details in both modes, one
      // entry says "both modes" and the persistent run is skipped when the loop reaches it.
      if (!run.persistent && twin != persistent.end() && twin->second->outcome == run.outcome &&
          LookDetails(*twin->second, request) == details) {
        mode = "both modes";
        told.insert(twin->second);
      }
      text += LookHead(run, request, mode) + details;
    }
  return text;
}

// The last line: how many runs fail the sweep, by outcome, or that none does.
std::string Verdict(const SweepResult& sweep) {
  std::string failing;
  for (int i = 0; i < kOutcomes; ++i) {
    const Outcome outcome = static_cast<Outcome>(i);
    // The test here is FailsSweep while Looks uses NeedsLook, so the list of runs and the verdict
    // follow separate rules.
    if (!FailsSweep(outcome)) continue;
    const size_t count = CountOf(sweep, outcome);
    if (count)
      failing += std::string(failing.empty() ? "" : ", ") + std::to_string(count) + " " +
                 OutcomeName(outcome);
  }
  return failing.empty() ? "no leak, no crash, no hang\n" : "FAILED: " + failing + "\n";
}

}  // namespace

size_t CountOf(const SweepResult& sweep, Outcome outcome) {
  return static_cast<size_t>(
      std::count_if(sweep.runs.begin(), sweep.runs.end(),
                    [&](const FaultedRun& run) { return run.outcome == outcome; }));
}

const char* ModeName(const FaultedRun& run) { return run.persistent ? "persistent" : "transient"; }

size_t SweptCalls(const SweepResult& sweep) {
  size_t calls = 0;
  for (const RequestSweep& r : sweep.requests) calls += r.calls.size();
  return calls;
}

std::string SweepCounts(const SweepResult& sweep) {
  return Count(sweep.requests.size(), "request") + ", " +
         Count(SweptCalls(sweep), "platform call") + ", " + Count(sweep.runs.size(), "run");
}

std::string SweepTable(const SweepResult& sweep, const std::string& sceneName) {
  // Built first, because an empty list changes the sentence that introduces it.
  const std::string looks = Looks(sweep);
  std::string text = Figures(sweep, sceneName) + CountsTable(sweep) + Legend(sweep) +
                     (looks.empty() ? "no run needs a look\n"
                                    : "runs that need a look, the most serious first:\n" + looks) +
                     Verdict(sweep);
  if (sweep.interrupted)
    text += "sweep interrupted: " + std::to_string(sweep.runs.size()) + " of " +
            std::to_string(sweep.planned) + " runs done\n";
  return text;
}

std::string SweepProgressText(const SweepProgress& progress) {
  std::string text = "sweep: " + std::to_string(progress.done) + " of " +
                     std::to_string(progress.total) + " runs, " + std::to_string(progress.failing) +
                     " failing";
  // Before the first run is done there is no pace, and the division below needs done above zero;
  // at the total nothing is left to estimate.
  if (progress.done == 0 || progress.done >= progress.total) return text;
  // The remaining runs are taken to last as long on average as those done: 10 of 40 runs in 20 s
  // is 2 s a run, so the other 30 give 60 s.
  const double left = progress.seconds / static_cast<double>(progress.done) *
                      static_cast<double>(progress.total - progress.done);
  // Adding 0.5 rounds to the nearest second, so less than half a second becomes 0.
  const long seconds = static_cast<long>(left + 0.5);
  if (seconds < 1) return text + ", under a second left";
  // From 90 s on the time is in rounded minutes: 90 gives (90 + 30) / 60 = 2, 149 still 2, and 150
  // gives 3.
  return text + ", about " +
         (seconds < 90 ? std::to_string(seconds) + " s"
                       : std::to_string((seconds + 30) / 60) + " min") +
         " left";
}

}  // namespace kevhost
