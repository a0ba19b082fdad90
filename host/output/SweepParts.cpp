/*
 * Joins the JSON Lines outputs of a sweep's shards into one sweep result and throws a Failure at
 * the first thing that does not fit. Each file is read into a Part and compared with the first
 * one, then the parts are put in shard order. The first part's plan fills the joined sweep, and
 * each fault record is matched to its position in that plan. The plan must be loaded before its
 * runs are indexed, and the shards taken in rising order, because positions have to rise from one
 * part to the next.
 */
#include "SweepParts.h"

#include "Failure.h"
#include "Printable.h"
#include "Text.h"
#include "TextPlace.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace kevhost {
namespace {

// A part read: its summary's members and its fault records, each with its line.
struct Part {
  // Points into the caller's list of files, which must outlive the part; failures found later take
  // the file's name from it.
  const SweepPart* file = nullptr;
  Shard shard;
  std::string scene;
  Json plan;
  bool interrupted = false;
  // The size of this shard's share as its own summary states it; AddRuns holds it against the
  // share worked out from the plan.
  size_t planned = 0;
  // Stays 0 until the summary is read, so it also tells whether there has been one.
  size_t summaryLine = 0;
  std::vector<std::pair<Json, size_t>> faults;
};

// A `line` of 0 means the file as a whole, and no place is given.
Failure PartFailure(const SweepPart& file, size_t line, const std::string& message) {
  return Failure(kBadInput, file.name, line ? TextPlace(line) : "", message);
}

std::string ShardText(Shard shard) {
  return std::to_string(shard.index) + "/" + std::to_string(shard.count);
}

// For a text without a final newline this is the number of its last line: two lines with one
// newline between them give 2.
size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// The records up to the summary, which ends a part: a part without one, or
// whose last line is not whole, was cut short.
Json ReadRecords(const SweepPart& file, Part& part) {
  // Tested before parsing, so that a record broken off in the middle is reported as a cut file and
  // not as bad JSON.
  if (!file.text.empty() && file.text.back() != '\n')
    throw PartFailure(file, Lines(file.text), "cut short: its last line is not whole");
  Json summary;
  const std::optional<JsonLinesFault> fault = ReadJsonLines<Json>(file.text, [&](Json record,
                                                                                 size_t line) {
    if (part.summaryLine)
      throw PartFailure(file, line, "a record after the summary, which ends a sweep's records");
    // A record that is not an object gets end() and so falls through to the last branch. The
    // iterator points into the record and is not used once the record has been moved.
    const auto kind = record.is_object() ? record.find("record") : record.end();
    if (kind != record.end() && *kind == "fault") {
      part.faults.emplace_back(std::move(record), line);
    } else if (kind != record.end() && *kind == "summary") {
      summary = std::move(record);
      part.summaryLine = line;
    } else {
      throw PartFailure(file, line, "not a record of a sweep's JSON Lines (kevhost sweep --json)");
    }
  });
  if (fault)
    throw Failure(kBadInput, file.name, TextPlace(fault->line, fault->column),
                  "not JSON Lines: " + fault->words);
  if (!part.summaryLine) throw PartFailure(file, 0, "cut short: no summary record at its end");
  return summary;
}

// The summary's shard and plan, and its runs against the records before it.
void ReadSummary(const SweepPart& file, const Json& summary, Part& part) {
  size_t runs = 0;
  // A missing member, a wrong type and a plan that is no object all throw inside this block, and
  // so come out as one kind of failure at the summary's line.
  try {
    const Json& shard = summary.at("shard");
    part.shard = {shard.at("index").get<int>(), shard.at("count").get<int>()};
    part.scene = summary.at("scene").get<std::string>();
    part.plan = summary.at("plan");
    if (!part.plan.is_object()) throw std::invalid_argument("its plan is not an object");
    part.interrupted = summary.at("interrupted").get<bool>();
    runs = summary.at("runs").get<size_t>();
    part.planned = summary.at("planned").get<size_t>();
  } catch (const std::exception& e) {
    throw PartFailure(file, part.summaryLine,
                      "not the summary of a sweep's part: " + ParserWords(e.what()));
  }
  // InShardOrder uses the index less 1 as a position among `count` slots, so 0/3 and 4/3 must not
  // get past here.
  if (part.shard.count < 1 || part.shard.index < 1 || part.shard.index > part.shard.count)
    throw PartFailure(file, part.summaryLine,
                      "shard " + ShardText(part.shard) + " is none: K/N has K from 1 to N");
  // A whole line lost from the middle leaves valid JSON Lines; only this count shows it.
  if (part.faults.size() != runs)
    throw PartFailure(file, 0,
                      "cut short: " + Count(part.faults.size(), "fault record") +
                          " where its summary counts " + Count(runs, "run"));
  // An interrupted part may hold fewer runs than planned, say 40 of 100; any other part must hold
  // them all.
  if (!part.interrupted && runs != part.planned)
    throw PartFailure(file, part.summaryLine,
                      Count(runs, "run") + " of " + std::to_string(part.planned) +
                          " planned, yet not interrupted");
}

Part ReadPart(const SweepPart& file) {
  Part part;
  part.file = &file;
  // The records are read first, as an argument, so the faults and the summary's line are in `part`
  // when ReadSummary checks them.
  ReadSummary(file, ReadRecords(file, part), part);
  return part;
}

// A missing member reads as null, so two plans that both lack it count as alike.
Json Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? Json(nullptr) : *found;
}

// What the parts of one sweep hold alike, each with the words for it.
struct SameRow {
  const char* what;
  std::function<Json(const Part&)> of;
};
// The first row that differs is the one reported, so the single settings stand before the whole
// list of requests, which would differ along with many of them.
const SameRow kSameRows[] = {
    {"scene", [](const Part& p) { return Json(p.scene); }},
    {"scene's text (its digest)", [](const Part& p) { return Member(p.plan, "digest"); }},
    {"--mode", [](const Part& p) { return Member(p.plan, "mode"); }},
    {"--request", [](const Part& p) { return Member(p.plan, "request"); }},
    {"--dev-stage", [](const Part& p) { return Member(p.plan, "devStage"); }},
    {"count of shards", [](const Part& p) { return Json(p.shard.count); }},
    {"plan's run count", [](const Part& p) { return Member(p.plan, "runs"); }},
    {"plan (the requests' calls or unfaulted answers)",
     [](const Part& p) { return Member(p.plan, "requests"); }},
};

void CheckSameSweep(const Part& first, const Part& part) {
  for (const SameRow& row : kSameRows) {
    const Json mine = row.of(part), theirs = row.of(first);
    if (mine == theirs) continue;
    // Single values are shown, as in "is 4, not 3"; arrays and objects would be too long for a
    // message and are only said to differ.
    const std::string values = mine.is_primitive() && theirs.is_primitive()
                                   ? " is " + JsonText(mine) + ", not " + JsonText(theirs)
                                   : " differs";
    throw PartFailure(
        *part.file, 0,
        "not a part of the sweep of " + first.file->name + ": its " + row.what + values);
  }
}

// The parts in the order of their shards, one of each.
std::vector<const Part*> InShardOrder(const std::vector<Part>& parts) {
  // CheckSameSweep has made the count the same in every part, so the first part's will do. The
  // pointers returned point into `parts`, which must not grow or move while they are used.
  const int count = parts.front().shard.count;
  std::vector<const Part*> order(static_cast<size_t>(count), nullptr);
  for (const Part& part : parts) {
    const Part*& slot = order[static_cast<size_t>(part.shard.index - 1)];
    if (slot)
      throw PartFailure(
          *part.file, 0,
          "shard " + ShardText(part.shard) + " again: " + slot->file->name + " is that shard");
    slot = &part;
  }
  for (size_t i = 0; i < order.size(); ++i)
    if (!order[i])
      throw Failure(kBadInput, "shard " + ShardText({static_cast<int>(i + 1), count}) +
                                   " is missing: the sweep's parts are one of each of its " +
                                   std::to_string(count) + " shards");
  return order;
}

// Where each run of the plan is: its request's first run, a call's
// transient runs before its persistent ones (Sweep.cpp's Plan).
class PlanIndex {
 public:
  // Sums up the runs of the requests before each one. With both kinds of fault swept, a first
  // request of 3 calls has runs 0 to 5 and the next one starts at 6.
  PlanIndex(const SweepResult& sweep, const SweepIdentity& of) : _sweep(sweep), _of(of) {
    size_t at = 0;
    for (size_t i = 0; i < sweep.requests.size(); ++i) {
      _requests[sweep.requests[i].index] = {i, at};
      at += sweep.requests[i].calls.size() * ((of.transient ? 1 : 0) + (of.persistent ? 1 : 0));
    }
  }
  // The run's index in the plan, none for a run the plan does not have.
  std::optional<size_t> Of(const FaultedRun& run) const {
    const auto found = _requests.find(run.request);
    if (found == _requests.end()) return std::nullopt;
    const auto& [position, first] = found->second;
    const std::vector<std::string>& names = _sweep.requests[position].calls;
    const size_t calls = names.size();
    // The order matters: the call is known to lie from 1 to `calls` before its name is looked up.
    // The name must match too, so a record whose call number fits but names another call is
    // refused.
    if (!(run.persistent ? _of.persistent : _of.transient) || run.call < 1 ||
        static_cast<size_t>(run.call) > calls || names[run.call - 1u] != run.failed)
      return std::nullopt;
    // With `first` 6, 2 calls and both kinds swept, transient call 2 is at 6 + 0 + 2 - 1 = 7 and
    // persistent call 1 at 6 + 2 + 1 - 1 = 8.
    return first + (run.persistent && _of.transient ? calls : 0) + run.call - 1u;
  }
  // Where the request of a run the plan holds is among the sweep's requests.
  size_t Position(int request) const { return _requests.at(request).first; }

 private:
  // Both are references: the sweep and its identity must outlive the index, and the sweep's
  // requests must keep their order.
  const SweepResult& _sweep;
  const SweepIdentity& _of;
  // Each request's position among the sweep's and the index of its first run.
  std::map<int, std::pair<size_t, size_t>> _requests;
};

// The part's runs added to the sweep, each where its shard's share of the
// plan has it, and after `last`, the plan index of the run added before.
void AddRuns(const Part& part, const PlanIndex& index, JoinedSweep& joined,
             std::optional<size_t>& last) {
  SweepResult& sweep = joined.sweep;
  // The share is half open: `first` belongs to it, `end` does not.
  const auto [first, end] = ShardRange(sweep.planRuns, part.shard);
  if (part.planned != end - first)
    throw PartFailure(*part.file, part.summaryLine,
                      "its summary plans " + Count(part.planned, "run") + ", where shard " +
                          ShardText(part.shard) + "'s share of the plan is " +
                          Count(end - first, "run"));
  for (const auto& [record, line] : part.faults) {
    FaultedRun run;
    try {
      run = FaultFromJson(record);
    } catch (const std::exception& e) {
      throw PartFailure(*part.file, line, "not a sweep's fault record: " + ParserWords(e.what()));
    }
    const std::optional<size_t> at = index.Of(run);
    if (!at) throw PartFailure(*part.file, line, "a run that the sweep's plan does not hold");
    if (*at < first || *at >= end)
      throw PartFailure(
          *part.file, line,
          "a run of another share of the plan than shard " + ShardText(part.shard) + "'s");
    // `last` carries over from the part before, so positions rise strictly through the whole sweep
    // and no run counts twice. Together with the count checks, a part that was not interrupted
    // therefore holds its share without gaps.
    if (last && *at <= *last)
      throw PartFailure(*part.file, line, "a run given again, or out of the plan's order");
    last = at;
    // Position throws for an unknown request, but Of has already found this one.
    RequestSweep& request = sweep.requests[index.Position(run.request)];
    request.counts[static_cast<int>(run.outcome)]++;
    request.runs++;
    // Moved last, since the lines above still read the run.
    sweep.runs.push_back(std::move(run));
  }
  // One interrupted part makes the whole joined sweep interrupted.
  sweep.interrupted = sweep.interrupted || part.interrupted;
}

}  // namespace

JoinedSweep JoinSweepParts(const std::vector<SweepPart>& files) {
  std::vector<Part> parts;
  for (const SweepPart& file : files) {
    parts.push_back(ReadPart(file));
    // The first file is compared with itself, which passes, so it needs no case of its own.
    CheckSameSweep(parts.front(), parts.back());
  }
  if (parts.empty()) throw Failure(kBadInput, "no part of a sweep to join");
  const std::vector<const Part*> order = InShardOrder(parts);
  JoinedSweep joined;
  joined.of.scene = parts.front().scene;
  try {
    PlanFromJson(parts.front().plan, joined.sweep, joined.of);
  } catch (const std::exception& e) {
    throw PartFailure(files.front(), parts.front().summaryLine,
                      "not the plan of a sweep: " + ParserWords(e.what()));
  }
  // The joined sweep plans every shard's runs, not one part's share.
  joined.sweep.planned = joined.sweep.planRuns;
  joined.sweep.seconds = -1;
  // Built only now that the plan has filled the requests; AddRuns changes their counts but neither
  // adds nor moves a request, so the positions stay right.
  const PlanIndex index(joined.sweep, joined.of);
  std::optional<size_t> last;
  for (const Part* part : order) AddRuns(*part, index, joined, last);
  return joined;
}

}  // namespace kevhost
