// The grammar of a scene's text walked once, from its first byte to its
// last, each value handed to a TapeBuilder as it is met: JSON, with nesting
// no deeper than kMaxSceneDepth and no key given twice in one object. The
// walk stops at the first fault, which it tells as a kind and an offset.
#ifndef SceneGrammar_h
#define SceneGrammar_h

#include "ReadFault.h"
#include "ReadKeys.h"
#include "TapeBuilder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kevhost {

class GrammarWalker;

// Reads a large array of the root otherwise than element by element in
// order (ReadInParts.h); the walker hands it each array it takes.
class LargeArrays {
 public:
  virtual ~LargeArrays() = default;
  // Whether the array opening with `bytes` of text left at `depth` is read here.
  virtual bool Takes(size_t bytes, int depth) const = 0;
  // The elements of the array opened at entry `at`, the walker after its
  // opening bracket; the array closed as Array closes one.
  virtual bool Read(GrammarWalker& walker, uint32_t at, int depth) = 0;
};

// How the reading of an array's elements ended: at its closing bracket; at
// the place where the next part was to begin, or past it (that place was
// not an element's start, or an element would have passed the reader's
// room: the reading stops at that element's start); at a fault.
enum class Stop { Closed, AtBoundary, PastBoundary, Fault };
struct Stopped {
  Stop how;
  uint32_t count;  // the elements read
};

class GrammarWalker {
 public:
  // A walk of `text` from `from`; `large`, when given, takes the large arrays.
  GrammarWalker(std::string_view text, const char* from, TapeBuilder& out, KeyNumbers& keys,
                LargeArrays* large = nullptr)
      : _begin(text.data()),
        _p(from),
        _end(text.data() + text.size()),
        _out(out),
        _keys(keys),
        _large(large) {}

  // The whole text: one value, blanks around it, a byte-order mark before.
  bool Document();

  // The elements of an array from the walker's place, at `depth`, up to
  // `boundary` when there is one: the reading stops once the elements before
  // it are read and the next would begin at or past it.
  Stopped Elements(const char* boundary, int depth);

  bool CloseArray(uint32_t at, uint32_t count) {
    _out.Close(at, count);
    return true;
  }

  const char* Place() const { return _p; }
  void MoveTo(const char* p) { _p = p; }
  std::string_view Text() const { return {_begin, static_cast<size_t>(_end - _begin)}; }
  TapeBuilder& Out() { return _out; }
  KeyNumbers& Keys() { return _keys; }
  const ReadFault& Fault() const { return _fault; }
  void SetFault(const ReadFault& fault) { _fault = fault; }

  void SkipBlank() {
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
  }
  // Blanks, then `c`: a text mostly has the separator right after a value.
  bool Next(char c) {
    if (_p < _end && *_p == c) {
      ++_p;
      return true;
    }
    SkipBlank();
    if (_p == _end || *_p != c) return false;
    ++_p;
    return true;
  }

 private:
  bool Value(uint32_t key, int depth);
  bool String(uint32_t key);
  bool Literal(std::string_view word, ValueType type, uint32_t key, bool flag);
  bool Number(uint32_t key);
  bool Array(uint32_t key, int depth);
  bool Object(uint32_t key, int depth);
  bool Member(OpenKeys::Object& object, uint32_t count, int depth);
  // A value the builder refused: past the reader's room, or past the bound.
  bool Refused() {
    if (!_out.Crossed()) Fail(ReadFaultKind::TooManyValues);
    return false;
  }
  // The fault at the walker's place; false.
  bool Fail(ReadFaultKind kind);

  const char* const _begin;
  const char* _p;
  const char* const _end;
  TapeBuilder& _out;
  KeyNumbers& _keys;
  LargeArrays* const _large;
  OpenKeys _open;
  std::string _buffer;  // a string with escapes or other than ASCII, decoded
  ReadFault _fault;
};

}  // namespace kevhost

#endif
