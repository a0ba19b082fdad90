#include "ReadInParts.h"

#include "Threads.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace kevhost {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// How the elements of an array of objects open: the first one's first key
// in its quotes, or "}" for an empty object. A guess is an element that
// opens the same way, which the elements of a later array mostly do not.
std::string_view Opening(const char* p, const char* end) {
  if (p == end || *p != '{') return {};
  for (++p; p < end && IsBlank(*p); ++p) {
  }
  if (p < end && *p == '}') return {p, 1};
  if (p == end || *p != '"') return {};
  const char* close = p + 1;
  while (close < end && *close != '"' && *close != '\\') ++close;
  if (close == end || *close != '"') return {};
  return {p, static_cast<size_t>(close + 1 - p)};
}

// The first element at or after `p`, its comma before `limit`, that follows
// "}," and opens as `opening` (blanks aside).
const char* ElementAfter(const char* begin, const char* p, const char* limit, const char* end,
                         std::string_view opening) {
  for (; p < limit; ++p) {
    p = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(limit - p)));
    if (!p) return nullptr;
    const char* before = p;
    while (before > begin && IsBlank(before[-1])) --before;
    if (before == begin || before[-1] != '}') continue;
    const char* after = p + 1;
    while (after < end && IsBlank(*after)) ++after;
    if (Opening(after, end) == opening) return after;
  }
  return nullptr;
}

}  // namespace

// A part of a large array: where its elements begin in the text and on the
// tape, its own tape, and how its reading ended.
struct PartsReader::Part {
  Part(const char* start, uint32_t base, const SceneStrings& strings)
      : start(start), base(base), tape(strings) {
    tape.StartAt(base);
  }
  const char* start;
  uint32_t base;
  SceneTape tape;
  bool read = false;  // false: no thread could be had for it
  Stopped stopped{Stop::Fault, 0};
  const char* end = nullptr;  // where its reading ended
  uint64_t values = 0;
  ReadFault fault;
  std::exception_ptr error;
};

PartsReader::PartsReader(std::string_view text, SceneStrings& strings, size_t partedFrom,
                         unsigned threads)
    : _text(text), _strings(strings), _partedFrom(partedFrom), _threads(threads) {}

PartsReader::~PartsReader() = default;

bool PartsReader::Takes(size_t bytes, int depth) const {
  return depth == 1 && _threads > 1 && bytes >= _partedFrom;
}

bool PartsReader::Read(GrammarWalker& walker, uint32_t at, int depth) {
  if (walker.Next(']')) return walker.CloseArray(at, 0);
  walker.SkipBlank();
  Parts parts = Guess(walker.Place(), at);
  _guessed += static_cast<unsigned>(parts.size());
  Stopped stopped = ReadWithParts(walker, parts, depth);
  uint32_t count = stopped.count;
  for (size_t i = 0; i < parts.size() && stopped.how == Stop::AtBoundary; ++i) {
    Part& part = *parts[i];
    if (!part.read) {
      walker.MoveTo(part.start);
      stopped.how = Stop::PastBoundary;
      break;
    }
    if (part.error) std::rethrow_exception(part.error);
    if (walker.Out().Entries() >= part.base)
      return false;  // cannot be: a value takes a byte at least
    walker.Out().Splice(part.base, std::move(part.tape), part.values);
    ++_kept;
    count += part.stopped.count;
    stopped = part.stopped;
    walker.SetFault(part.fault);
    walker.MoveTo(part.end);
  }
  parts.clear();  // the parts not kept let go before the rest is read
  // The parts kept wrote their strings no further than where their text ends.
  walker.Out().MoveCursor(Offset(walker.Place()));
  if (stopped.how == Stop::PastBoundary) {
    const Stopped rest = walker.Elements(nullptr, depth);
    count += rest.count;
    stopped.how = rest.how;
  }
  return stopped.how == Stop::Closed && walker.CloseArray(at, count);
}

// The first part read here while the others are read by threads of their own.
Stopped PartsReader::ReadWithParts(GrammarWalker& walker, Parts& parts, int depth) {
  if (parts.empty()) return walker.Elements(nullptr, depth);
  const auto next = [&parts](size_t i) { return i < parts.size() ? parts[i]->start : nullptr; };
  SharedRoom room(MaxValues(_text.size()) - walker.Out().Values());
  walker.Keys().Share(&_keys);
  walker.Out().ShareRoom(&room);
  Stopped first{Stop::Fault, 0};
  {
    ThreadGroup readers;  // joined however the first part's reading ends
    for (size_t i = 0; i < parts.size(); ++i) {
      Part& part = *parts[i];
      const char* const boundary = next(i + 1);
      // A part for which no thread can be had is read here, in order, with those after it.
      if (!readers.Start(
              [this, &part, boundary, depth, &room] { ReadPart(part, boundary, depth, room); }))
        break;
      part.read = true;
    }
    walker.Out().WriteBefore(Offset(next(0)));
    first = walker.Elements(next(0), depth);
  }
  walker.Out().WriteBefore(_text.size());
  walker.Out().ShareRoom(nullptr);
  walker.Keys().Share(nullptr);
  return first;
}

void PartsReader::ReadPart(Part& part, const char* boundary, int depth, SharedRoom& room) {
  try {
    TapeBuilder out(part.tape, _strings, Offset(part.start), 0, &room);
    out.WriteBefore(boundary ? Offset(boundary) : _text.size());
    KeyNumbers keys(_strings, &_keys);
    GrammarWalker walker(_text, part.start, out, keys);
    part.stopped = walker.Elements(boundary, depth);
    part.end = walker.Place();
    part.values = out.Values();
    part.fault = walker.Fault();
  } catch (...) {
    part.error = std::current_exception();
  }
}

// The parts after the first, each at an element about evenly apart between
// the array's first element and where the array is guessed to end: past the
// last place from which an element that opens as the first does is found
// within a window, searched by halves. None when the tape's numbers would
// not reach. Only a guess: a wrong one costs time, never a value.
PartsReader::Parts PartsReader::Guess(const char* first, uint32_t at) const {
  const char* const begin = _text.data();
  const char* const end = begin + _text.size();
  const std::string_view opening = Opening(first, end);
  if (opening.empty()) return {};
  constexpr size_t kWindow = size_t(64) << 10;
  const auto holds = [&](const char* p) {
    return ElementAfter(begin, p, p + std::min(kWindow, static_cast<size_t>(end - p)), end,
                        opening) != nullptr;
  };
  const char *low = first, *high = end;
  while (static_cast<size_t>(high - low) > kWindow) {
    const char* const middle = low + (high - low) / 2;
    (holds(middle) ? low : high) = middle;
  }
  const size_t length = static_cast<size_t>(high - first);
  Parts parts;
  const char* before = first;  // where the part before begins
  uint64_t base = at + 1;      // and its first entry
  for (unsigned i = 1; i < _threads; ++i) {
    const char* start = ElementAfter(begin, first + length / _threads * i, high, end, opening);
    if (!start || start <= before) continue;
    base = SceneTape::BlockAfter(base + static_cast<uint64_t>(start - before));
    before = start;
    parts.push_back(std::make_unique<Part>(start, static_cast<uint32_t>(base), _strings));
  }
  if (base + static_cast<uint64_t>(end - before) >= SceneTape::kNone) return {};
  return parts;
}

}  // namespace kevhost
