#include "SceneReader.h"

#include "Failure.h"
#include "SceneText.h"
#include "Threads.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kevhost {
namespace {

// The four bytes JSON allows between tokens.
struct BlankBytes {
  bool blank[256] = {};
  constexpr BlankBytes() {
    for (unsigned char c : {' ', '\n', '\r', '\t'}) blank[c] = true;
  }
};
constexpr BlankBytes kBlank;
bool IsDigit(const char* p, const char* end) { return p < end && *p >= '0' && *p <= '9'; }

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
struct PlainBytes {
  bool plain[256] = {};
  constexpr PlainBytes() {
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  }
};
constexpr PlainBytes kPlain;

// The powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// What the readers of one text share: the text, its strings, and the lock
// under which a key is numbered while parts are read side by side.
struct Shared {
  std::string_view text;
  SceneStrings& strings;
  ReadingOptions options;
  std::mutex keys;
};

// How the reading of an array's elements ended: at its closing bracket; at
// the place where the next part was to begin, or past it (that place was
// not an element's start, or an element's strings would have reached it:
// the reading stops at that element's start); at a fault.
enum class Stop { Closed, AtBoundary, PastBoundary, Fault };
struct Stopped {
  Stop how;
  uint32_t count;  // the elements read
};

// A JSON text read into values with nothing in between: each value is
// appended to the tape as it is met, each string to the strings. Any fault
// ends the reading: the caller asks the exact parser where it is.
class Reader {
 public:
  // Reads from `from`, its strings written where that lies in the text;
  // a reader of a part numbers keys under the shared lock.
  Reader(Shared& shared, const char* from, SceneTape& tape, bool part)
      : _p(from),
        _end(shared.text.data() + shared.text.size()),
        _shared(shared),
        _strings(shared.strings),
        _tape(tape),
        _cursor(static_cast<size_t>(from - shared.text.data())),
        _limit(shared.text.size()),
        _locking(part) {}

  // While parts are read, where in the arena the next part's strings begin:
  // this reader writes none of its own there, so that a part read from a
  // place that was not an element's start (inside a long string, say)
  // spoils no string that a reading kept writes. Otherwise the room
  // reserved for the text's strings, which they never fill.
  void WriteBefore(const char* boundary) {
    _limit = static_cast<size_t>((boundary ? boundary : _end) - _shared.text.data());
  }

  bool Run() {
    // A byte-order mark may open the text, as the exact parser allows.
    if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;
    SkipBlank();
    const bool read = Value(0, 0);
    _strings.SetUsed(_cursor);
    if (!read) return false;
    SkipBlank();
    return _p == _end;
  }

  // The elements of an array from where the reader is, at `depth`, up to
  // `boundary` when there is one: the reading stops once the elements
  // before it are read and the next would begin at or past it.
  Stopped Elements(const char* boundary, int depth) {
    uint32_t count = 0;
    for (;;) {
      const Mark element = Here();
      if (!Value(0, depth + 1))
        return _crossed ? BackTo(element, count) : Stopped{Stop::Fault, count};
      ++count;
      if (!Next(',')) return {Next(']') ? Stop::Closed : Stop::Fault, count};
      SkipBlank();
      if (boundary && _p >= boundary)
        return {_p == boundary ? Stop::AtBoundary : Stop::PastBoundary, count};
    }
  }

 private:
  // Where an element begins: in the text, on the tape, in the arena.
  struct Mark {
    const char* p;
    uint32_t entries;
    size_t cursor;
  };
  Mark Here() const { return {_p, _tape.Size(), _cursor}; }

  // The element that would have written past the limit let go, so that
  // the reading in order takes it up from its start.
  Stopped BackTo(const Mark& element, uint32_t count) {
    _p = element.p;
    _tape.CutBack(element.entries);
    _cursor = element.cursor;
    _crossed = false;
    return {Stop::PastBoundary, count};
  }

  // A key met, with its text, which never moves.
  struct Recent {
    uint32_t key = 0;
    std::string_view text;
  };

  void SkipBlank() {
    while (_p < _end && kBlank.blank[static_cast<unsigned char>(*_p)]) ++_p;
  }
  // Blanks, then `c`: a text mostly has the separator right after a value.
  bool Next(char c) {
    if (_p < _end && *_p == c) {
      ++_p;
      return true;
    }
    SkipBlank();
    return Take(c);
  }
  bool Take(char c) {
    if (_p == _end || *_p != c) return false;
    ++_p;
    return true;
  }
  void Put(ValueType type, uint32_t key, uint64_t payload = 0, bool flag = false) {
    _tape.Append({type, flag, 0, key, payload});
  }

  bool Value(uint32_t key, int depth) {
    if (_p == _end) return false;
    switch (*_p) {
      case '{':
        return Object(key, depth);
      case '[':
        return Array(key, depth);
      case '"': {
        std::string_view text;
        if (!String(text) || !Fits(text.size())) return false;
        Put(ValueType::String, key, _strings.Put(_cursor, text));
        return true;
      }
      case 't':
        return Literal("true", ValueType::Bool, key, true);
      case 'f':
        return Literal("false", ValueType::Bool, key, false);
      case 'n':
        return Literal("null", ValueType::Null, key, false);
      default:
        return Number(key);
    }
  }

  // Whether `size` bytes fit in the arena before the limit; the reading
  // stops when they do not.
  bool Fits(size_t size) {
    if (size <= _limit - _cursor) return true;
    _crossed = true;
    return false;
  }

  bool Literal(std::string_view word, ValueType type, uint32_t key, bool flag) {
    if (static_cast<size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()))
      return false;
    _p += word.size();
    Put(type, key, 0, flag);
    return true;
  }

  // Objects and arrays alike: the container's entry first, its extent set once it closes.
  template <class Member>
  bool Container(ValueType type, char close, uint32_t key, int depth, Member member) {
    if (depth == kMaxSceneDepth) return false;
    ++_p;
    const uint32_t at = _tape.Size();
    Put(type, key);
    uint32_t count = 0;
    if (!Next(close)) {
      do {
        SkipBlank();
        if (!member(count)) return false;
        ++count;
      } while (Next(','));
      if (!Next(close)) return false;
    }
    _tape.At(at).payload = SceneTape::Extent(_tape.Size(), count);
    return true;
  }

  bool Array(uint32_t key, int depth) {
    if (depth == 1 && !_locking && Threads() > 1 &&
        static_cast<size_t>(_end - _p) >= _shared.options.partedFrom)
      return PartedArray(key, depth);
    return Container(ValueType::Array, ']', key, depth,
                     [&](uint32_t) { return Value(0, depth + 1); });
  }

  unsigned Threads() const {
    return _shared.options.threads ? _shared.options.threads : ThreadsToUse();
  }

  // A part of a large array: where its elements begin in the text and on
  // the tape, its own tape, and how its reading ended.
  struct Part {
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
    std::exception_ptr error;
  };

  // An array of the root, its elements read in parts side by side, the
  // first by this reader. Each part's read holds once the part before
  // ended where it begins; from the first part that does not, the rest is
  // read here in order. Values and faults are those of a reading in order.
  bool PartedArray(uint32_t key, int depth) {
    ++_p;
    const uint32_t at = _tape.Size();
    Put(ValueType::Array, key);
    if (Next(']')) return Close(at, 0);
    SkipBlank();
    std::vector<std::unique_ptr<Part>> parts = Parts(at);
    Stopped stopped = ReadWithParts(parts, depth);
    uint32_t count = stopped.count;
    for (size_t i = 0; i < parts.size() && stopped.how == Stop::AtBoundary; ++i) {
      Part& part = *parts[i];
      if (!part.read) {
        _p = part.start;
        stopped.how = Stop::PastBoundary;
        break;
      }
      if (part.error) std::rethrow_exception(part.error);
      if (_tape.Size() >= part.base) return false;  // cannot be: a value takes a byte at least
      Put(ValueType::Skip, 0, part.base);
      _tape.Splice(std::move(part.tape));
      count += part.stopped.count;
      stopped = part.stopped;
      _p = part.end;
    }
    // The parts wrote their strings no further than where their text ends.
    _cursor = std::max(_cursor, static_cast<size_t>(_p - _shared.text.data()));
    if (stopped.how == Stop::PastBoundary) {
      const Stopped rest = Elements(nullptr, depth);
      count += rest.count;
      stopped.how = rest.how;
    }
    return stopped.how == Stop::Closed && Close(at, count);
  }

  // The first part read here while the others are read by threads of their own.
  Stopped ReadWithParts(std::vector<std::unique_ptr<Part>>& parts, int depth) {
    const auto next = [&parts](size_t i) { return i < parts.size() ? parts[i]->start : nullptr; };
    Stopped first{Stop::Fault, 0};
    _locking = !parts.empty();
    {
      ThreadGroup readers;  // joined however the first part's reading ends
      for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = *parts[i];
        const char* const boundary = next(i + 1);
        // A part for which no thread can be had is read here, in order, with those after it.
        if (!readers.Start([this, &part, boundary, depth] { ReadPart(part, boundary, depth); }))
          break;
        part.read = true;
      }
      WriteBefore(next(0));
      first = Elements(next(0), depth);
    }
    WriteBefore(nullptr);
    _locking = false;
    return first;
  }

  void ReadPart(Part& part, const char* boundary, int depth) const {
    try {
      Reader reader(_shared, part.start, part.tape, true);
      reader.WriteBefore(boundary);
      part.stopped = reader.Elements(boundary, depth);
      part.end = reader._p;
    } catch (...) {
      part.error = std::current_exception();
    }
  }

  // The parts after the first, each at an object about evenly apart that
  // follows "}," (blanks aside), the way a scene's elements follow one
  // another; none when the tape's numbers would not reach. Only a guess:
  // a part's read holds once the part before ends where it begins.
  std::vector<std::unique_ptr<Part>> Parts(uint32_t at) const {
    std::vector<std::unique_ptr<Part>> parts;
    const unsigned count = Threads();
    const char* const first = _p;
    const size_t length = static_cast<size_t>(_end - first);
    const char* before = first;  // where the part before begins
    uint64_t base = at + 1;      // and its first entry
    for (unsigned i = 1; i < count; ++i) {
      const char* start = ElementAfter(first + length / count * i);
      if (!start || start <= before) continue;
      base = SceneTape::BlockAfter(base + static_cast<uint64_t>(start - before));
      before = start;
      parts.push_back(std::make_unique<Part>(start, static_cast<uint32_t>(base), _strings));
    }
    if (base + static_cast<uint64_t>(_end - before) >= SceneTape::kNone) return {};
    return parts;
  }

  // The first object at or after `p` that follows "}," (blanks aside).
  const char* ElementAfter(const char* p) const {
    const char* const begin = _shared.text.data();
    for (; p < _end; ++p) {
      p = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(_end - p)));
      if (!p) return nullptr;
      const char* before = p;
      while (before > begin && kBlank.blank[static_cast<unsigned char>(before[-1])]) --before;
      const char* after = p + 1;
      while (after < _end && kBlank.blank[static_cast<unsigned char>(*after)]) ++after;
      if (before > begin && before[-1] == '}' && after < _end && *after == '{') return after;
    }
    return nullptr;
  }

  bool Close(uint32_t at, uint32_t count) {
    _tape.At(at).payload = SceneTape::Extent(_tape.Size(), count);
    return true;
  }

  bool Object(uint32_t key, int depth) {
    const size_t first = _keys.size();
    // The keys of a large object, where a scan would be slow; made only for one.
    std::unique_ptr<std::unordered_set<uint32_t>> many;
    const bool read = Container(ValueType::Object, '}', key, depth, [&](uint32_t count) {
      std::string_view text;
      if (_p == _end || *_p != '"' || !String(text)) return false;
      const uint32_t name = KeyFor(text, depth, count);
      if (!NewKey(name, first, count, many)) return false;
      if (!Next(':')) return false;
      SkipBlank();
      return Value(name, depth + 1);
    });
    _keys.resize(first);
    return read;
  }

  // The key's number. Objects side by side mostly hold the same keys in the
  // same order, so the key last met at this depth and place is tried first.
  uint32_t KeyFor(std::string_view text, int depth, uint32_t place) {
    Recent* recent = place < kRecentPlaces ? &_recent[depth][place] : nullptr;
    if (recent && recent->key && SameText(recent->text, text)) return recent->key;
    Recent found = _locking ? SharedKey(text) : Recent{_strings.Key(text), {}};
    if (!_locking) found.text = _strings.KeyText(found.key);
    if (recent) *recent = found;
    return found.key;
  }

  // The key's number and its text while parts are read: from the keys this
  // reader met already, else from the strings under the shared lock.
  Recent SharedKey(std::string_view text) {
    if (const auto known = _known.find(text); known != _known.end())
      return {known->second, known->first};
    const std::lock_guard<std::mutex> lock(_shared.keys);
    const uint32_t key = _strings.Key(text);
    const std::string_view kept = _strings.KeyText(key);
    _known.emplace(kept, key);
    return {key, kept};
  }

  // Whether the object's keys so far (from `first` in _keys) lack `name`; keeps it.
  bool NewKey(uint32_t name, size_t first, uint32_t count,
              std::unique_ptr<std::unordered_set<uint32_t>>& many) {
    constexpr uint32_t kScanned = 16;
    if (count < kScanned) {
      for (size_t i = first; i < _keys.size(); ++i)
        if (_keys[i] == name) return false;
      _keys.push_back(name);
      return true;
    }
    if (count == kScanned)
      many = std::make_unique<std::unordered_set<uint32_t>>(_keys.begin() + first, _keys.end());
    return many->insert(name).second;
  }

  // The string opening at the quote, decoded; a view into the text when it
  // holds no escape, else into a buffer of the reader's.
  bool String(std::string_view& text) {
    const char* start = ++_p;
    SkipPlain();
    if (_p < _end && *_p == '"') {
      text = std::string_view(start, _p++ - start);
      return true;
    }
    _buffer.assign(start, _p);
    while (_p < _end && *_p != '"') {
      const unsigned char c = static_cast<unsigned char>(*_p);
      if (c == '\\') {
        if (!Escape()) return false;
      } else if (c < 0x20) {
        return false;
      } else {
        const size_t length = Utf8SequenceLength(std::string_view(_p, _end - _p), 0);
        if (!length) return false;
        _buffer.append(_p, length);
        _p += length;
      }
    }
    if (!Take('"')) return false;
    text = _buffer;
    return true;
  }

  // Moves to the first byte that a string does not hold as it is, eight
  // bytes at a time while eight are left: a byte below 0x20 or from 0x80,
  // a quote or a backslash. Of each test's flags, the lowest is exact (a
  // borrow reaches only the bytes above the one that made it), and the
  // first byte of the text is the lowest of a word.
  void SkipPlain() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = kOnes * 0x80;
    const auto zero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    for (; _end - _p >= 8; _p += 8) {
      uint64_t w = 0;
      std::memcpy(&w, _p, sizeof w);
      const uint64_t stop = ((w - kOnes * 0x20) & ~w & kHigh) | zero(w ^ (kOnes * '"')) |
                            zero(w ^ (kOnes * '\\')) | (w & kHigh);
      if (stop) {
        _p += __builtin_ctzll(stop) / 8;
        return;
      }
    }
#endif
    while (_p < _end && kPlain.plain[static_cast<unsigned char>(*_p)]) ++_p;
  }

  bool Escape() {
    ++_p;
    if (_p == _end) return false;
    const char c = *_p++;
    const char* const kPlain = "\"\\/bfnrt";
    const char* const kMeant = "\"\\/\b\f\n\r\t";
    if (const char* at = std::strchr(kPlain, c); at && c) {
      _buffer += kMeant[at - kPlain];
      return true;
    }
    uint32_t code = 0;
    if (c != 'u' || !Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate must follow a high one
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    Encode(code);
    return true;
  }

  bool Hex4(uint32_t& code) {
    if (_end - _p < 4) return false;
    const auto [end, error] = std::from_chars(_p, _p + 4, code, 16);
    if (error != std::errc() || end != _p + 4) return false;
    _p += 4;
    return true;
  }

  void Encode(uint32_t code) {
    if (code < 0x80) {
      _buffer += static_cast<char>(code);
    } else if (code < 0x800) {
      _buffer += static_cast<char>(0xC0 | code >> 6);
      _buffer += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      _buffer += static_cast<char>(0xE0 | code >> 12);
      _buffer += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      _buffer += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      _buffer += static_cast<char>(0xF0 | code >> 18);
      _buffer += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      _buffer += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      _buffer += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // A number as JSON writes it. Without fraction or exponent it is an
  // integer if it fits 64 bits, else a double, read as the exact parser
  // reads it: correctly rounded, and refused beyond double range.
  bool Number(uint32_t key) {
    const char* const start = _p;
    const bool negative = Take('-');
    uint64_t digits = 0;  // the significand's digits, while there are at most 19
    int count = 0, scale = 0;
    const auto digit = [&](bool fraction) {
      if (count < 19) {
        digits = digits * 10 + static_cast<uint64_t>(*_p - '0');
        count += digits != 0;
        scale -= fraction;
      } else {
        count = 20;  // too many for the quick way
      }
      ++_p;
    };
    if (!IsDigit(_p, _end)) return false;
    if (*_p == '0')
      digit(false);
    else
      while (IsDigit(_p, _end)) digit(false);
    bool integer = true;
    if (Take('.')) {
      integer = false;
      if (!IsDigit(_p, _end)) return false;
      while (IsDigit(_p, _end)) digit(true);
    }
    int exponent = 0;
    if (Take('e') || Take('E')) {
      integer = false;
      const bool below = !Take('+') && Take('-');
      if (!IsDigit(_p, _end)) return false;
      for (; IsDigit(_p, _end); ++_p)
        if (exponent < 100000) exponent = exponent * 10 + (*_p - '0');
      scale += below ? -exponent : exponent;
    }
    if (integer && count < 19) {
      Put(negative ? ValueType::Integer : ValueType::Unsigned, key,
          negative ? static_cast<uint64_t>(-static_cast<int64_t>(digits)) : digits);
      return true;
    }
    if (integer && Whole(start, negative, key)) return true;
    double value = 0;
    // One operation on two exact doubles rounds correctly; otherwise the library reads it.
    if (count < 19 && digits <= (uint64_t(1) << 53) && scale >= -22 && scale <= 22)
      value = scale < 0 ? static_cast<double>(digits) / kExactPowers[-scale]
                        : static_cast<double>(digits) * kExactPowers[scale];
    else if (!Parse(start, value))
      return false;
    if (negative) value = -value;
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put(ValueType::Float, key, bits);
    return true;
  }

  // An integer of 19 digits or more: one that fits 64 bits.
  bool Whole(const char* start, bool negative, uint32_t key) {
    if (negative) {
      int64_t value = 0;
      if (std::from_chars(start, _p, value).ec != std::errc()) return false;
      Put(ValueType::Integer, key, static_cast<uint64_t>(value));
    } else {
      uint64_t value = 0;
      if (std::from_chars(start, _p, value).ec != std::errc()) return false;
      Put(ValueType::Unsigned, key, value);
    }
    return true;
  }

  // The magnitude of the number from `start` (its sign left out), finite.
  bool Parse(const char* start, double& value) const {
    if (*start == '-') ++start;
    if (std::from_chars(start, _p, value).ec != std::errc())
      value = std::strtod(std::string(start, _p).c_str(), nullptr);  // below the least double
    return std::isfinite(value);
  }

  const char* _p;
  const char* const _end;
  Shared& _shared;
  SceneStrings& _strings;
  SceneTape& _tape;
  size_t _cursor;               // where the next string goes in the arena
  size_t _limit;                // where this reader's room in the arena ends (WriteBefore)
  bool _crossed = false;        // the reading stopped at the limit
  bool _locking;                // while parts are read: keys are numbered under the shared lock
  std::vector<uint32_t> _keys;  // the keys of the objects open, innermost last
  std::string _buffer;          // a string with escapes or other than ASCII, decoded
  static constexpr uint32_t kRecentPlaces = 16;
  Recent _recent[kMaxSceneDepth][kRecentPlaces] = {};     // the key last met by depth and place
  std::unordered_map<std::string_view, uint32_t> _known;  // while parts are read
};

}  // namespace

std::unique_ptr<SceneTape> TryReadSceneValues(std::string_view text, SceneStrings& strings,
                                              const ReadingOptions& options) {
  auto tape = std::make_unique<SceneTape>(strings);
  // The strings, decoded, take no more than the text: each reader writes
  // its strings from where its text begins, and a reader of parts no further
  // than where the next part's text begins (Reader::WriteBefore).
  strings.Reserve(text.size());
  Shared shared{text, strings, options, {}};
  const bool read = Reader(shared, text.data(), *tape, false).Run();
  strings.Settle();
  if (!read) return nullptr;
  return tape;
}

std::unique_ptr<SceneTape> ReadSceneValues(std::string_view text, SceneStrings& strings,
                                           const std::string& scene) {
  if (std::unique_ptr<SceneTape> tape = TryReadSceneValues(text, strings)) return tape;
  PlaceTextFault(text, scene);
  // The exact parser found nothing wrong: the two disagree, a fault of the
  // host's own (which the fuzz target looks for), not of the scene.
  throw Failure(kTrouble, scene, "",
                "the scene reader refused a text the exact parser accepts; please report it");
}

}  // namespace kevhost
