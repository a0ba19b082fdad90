// Where the reading of a scene's text puts what it reads: the values on the
// tape, no more of them than the text's bound, and the strings in the
// arena, each reader within the room it is given.
#ifndef TapeBuilder_h
#define TapeBuilder_h

#include "SceneValues.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace kevhost {

// The values that the readers of the parts of one text may still append,
// taken a batch at a time, so that the parts together stay within the
// text's bound too.
class SharedRoom {
 public:
  explicit SharedRoom(uint64_t values) : _left(static_cast<int64_t>(values)) {}
  // Up to `wanted` values more; how many were had.
  uint64_t Take(uint64_t wanted) {
    const int64_t before = _left.fetch_sub(static_cast<int64_t>(wanted));
    return before <= 0 ? 0 : before < static_cast<int64_t>(wanted) ? uint64_t(before) : wanted;
  }

 private:
  std::atomic<int64_t> _left;
};

class TapeBuilder {
 public:
  // Values appended to `tape`, strings written to `strings` from `cursor`;
  // at most `maxValues` values, or, with `room`, as many as it gives.
  TapeBuilder(SceneTape& tape, SceneStrings& strings, size_t cursor, uint64_t maxValues,
              SharedRoom* room = nullptr)
      : _tape(tape), _strings(strings), _cursor(cursor), _max(maxValues), _room(room) {}

  // Where the room for this reader's strings ends: where the next part's
  // text begins, so that a part read from a place that was not an
  // element's start (inside a long string, say) spoils no string that a
  // reading kept writes. Otherwise the room reserved for the text's
  // strings, which they never fill.
  void WriteBefore(size_t limit) { _limit = limit; }

  // Takes the values of the parts read side by side from `room`, or again
  // from the text's bound (with those appended already counted).
  void ShareRoom(SharedRoom* room) {
    _room = room;
    _allowed = _values;
  }

  // False when the value would pass the bound, or the reader's room (Crossed).
  bool Put(ValueType type, uint32_t key, uint64_t payload = 0, bool flag = false) {
    if (!Room()) return false;
    ++_values;
    _tape.Append({type, flag, 0, key, payload});
    return true;
  }
  bool String(uint32_t key, std::string_view text) {
    if (text.size() > _limit - _cursor) {
      _crossed = true;
      return false;
    }
    return Room() && Put(ValueType::String, key, _strings.Put(_cursor, text));
  }
  // A container's entry, its extent set once it closes.
  uint32_t Open(ValueType type, uint32_t key) {
    const uint32_t at = _tape.Size();
    return Put(type, key) ? at : SceneTape::kNone;
  }
  void Close(uint32_t at, uint32_t count) {
    _tape.At(at).payload = SceneTape::Extent(_tape.Size(), count);
  }

  // The reading stopped at the edge of its room or of the shared values.
  bool Crossed() const { return _crossed; }

  // Where an element begins on the tape and in the arena, and how many
  // values are before it; the element let go back to there.
  struct Mark {
    uint32_t entries;
    size_t cursor;
    uint64_t values;
  };
  Mark Here() const { return {_tape.Size(), _cursor, _values}; }
  void BackTo(const Mark& mark) {
    _tape.CutBack(mark.entries);
    _cursor = mark.cursor;
    _values = mark.values;
    _crossed = false;
  }

  // The entries of a part read beside this reader taken over, behind a
  // Skip to `base`, where they begin (a Skip is no value of the text's).
  void Splice(uint32_t base, SceneTape&& part, uint64_t values) {
    _tape.Append({ValueType::Skip, false, 0, 0, base});
    _tape.Splice(std::move(part));
    _values += values;
  }

  uint32_t Entries() const { return _tape.Size(); }
  uint64_t Values() const { return _values; }
  size_t Cursor() const { return _cursor; }
  void MoveCursor(size_t cursor) {
    if (cursor > _cursor) _cursor = cursor;
  }

 private:
  // Whether one value more is allowed: from the shared room, or the bound.
  bool Room() { return _values < _allowed || MoreValues(); }
  bool MoreValues() {
    constexpr uint64_t kBatch = 1 << 16;
    if (_room) {
      _allowed += _room->Take(kBatch);
      if (_values < _allowed) return true;
      _crossed = true;
      return false;
    }
    _allowed = _max;
    return _values < _allowed;
  }

  SceneTape& _tape;
  SceneStrings& _strings;
  size_t _cursor;  // where the next string goes in the arena
  size_t _limit = ~size_t(0);
  uint64_t _values = 0, _allowed = 0;
  const uint64_t _max;
  SharedRoom* _room;
  bool _crossed = false;
};

}  // namespace kevhost

#endif
