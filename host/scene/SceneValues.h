// The values of a scene as the reader leaves them: one array of 16-byte
// entries in the order of the text (a container's entry first, then its
// members or elements, each member carrying its key), with the strings and
// the keys in one arena of their own. The entries are let go once the
// scene is bound; the strings stay as long as the scene, so that ids and
// names are views into them rather than copies.
#ifndef SceneValues_h
#define SceneValues_h

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

// Whether two texts are the same bytes. Keys and ids are short and compared
// at every lookup: up to 16 bytes they are compared as a few words in
// place, without a call to the library.
inline bool SameText(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
  const auto same = [&a, &b](auto word, size_t at) {
    decltype(word) x, y;
    std::memcpy(&x, a.data() + at, sizeof x);
    std::memcpy(&y, b.data() + at, sizeof y);
    return x == y;
  };
  if (n >= 8) return same(uint64_t(), 0) && same(uint64_t(), n - 8);
  if (n >= 4) return same(uint32_t(), 0) && same(uint32_t(), n - 4);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The kinds of value, as the JSON text tells them apart: a number written
// without fraction or exponent is an integer when it fits 64 bits (signed
// when negative, unsigned otherwise) and a floating number otherwise.
// Skip is the tape's own: where the elements of a large array read in parts
// leave off, the index at which the next part begins (see SceneTape).
enum class ValueType : uint8_t {
  Null,
  Bool,
  Integer,
  Unsigned,
  Float,
  String,
  Object,
  Array,
  Skip
};

// How messages name a kind of value: "null", "boolean", "number", "string",
// "object", "array".
const char* TypeName(ValueType type);

struct SceneValue {
  ValueType type;
  bool flag;  // a boolean's value
  uint16_t unused;
  uint32_t key;      // a member's key, numbered from 1 in the strings; 0 for an element
  uint64_t payload;  // the number; a string's place in the arena; a container's extent
};
static_assert(sizeof(SceneValue) == 16, "the entries stay small");

// The scene's strings and keys: each string once, each distinct key once.
class SceneStrings {
 public:
  // Appends the bytes; answers where they are, as a string entry's payload.
  uint64_t Add(std::string_view text);
  // The key's number, from 1; the same for the same text.
  uint32_t Key(std::string_view text);
  // The bytes written at `cursor`, which moves past them, in the room
  // reserved: the caller has made sure that they fit there (readers of
  // parts of one text each write where their part lies, and not where the
  // next part's does).
  uint64_t Put(size_t& cursor, std::string_view text) {
    const uint64_t payload = uint64_t(cursor) << 32 | text.size();
    if (!text.empty()) std::memcpy(_arena.get() + cursor, text.data(), text.size());
    cursor += text.size();
    return payload;
  }
  // Where the arena's end is, once readers of parts are done.
  void SetUsed(size_t used) { _used = used; }
  std::string_view Text(uint64_t payload) const {
    return {_arena.get() + (payload >> 32), static_cast<size_t>(payload & 0xFFFFFFFFu)};
  }
  std::string_view KeyText(uint32_t key) const { return _keys[key - 1]; }
  // Room for `bytes` more, reserved at once (pages not written cost nothing).
  void Reserve(size_t bytes) {
    if (bytes > _room - _used) Regrow(_used + bytes);
  }
  // Gives back the table that finds keys, once no key is to be added.
  void Settle();

 private:
  uint32_t Slot(std::string_view text) const;
  void Grow();

  void Regrow(size_t room);
  // Bytes appended one after the other, copied once into room made ahead:
  // the arena is written by the reader as fast as the text is read.
  std::unique_ptr<char[]> _arena;
  size_t _used = 0, _room = 0;
  // Each key's text, by number, in a place of its own that never moves, so
  // that a key met first by the reader of a part that is let go stays valid.
  std::deque<std::string> _keyTexts;
  std::vector<std::string_view> _keys;
  std::vector<uint32_t> _keyTable;  // open addressing: key numbers by the text's hash; 0 empty
};

class SceneTape {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  explicit SceneTape(const SceneStrings& strings) : _strings(&strings) {}

  const SceneStrings& Strings() const { return *_strings; }
  uint32_t Size() const { return _size; }
  const SceneValue& At(uint32_t index) const {
    return _blocks[index >> kBlockBits][index & (kBlockSize - 1)];
  }
  SceneValue& At(uint32_t index) { return _blocks[index >> kBlockBits][index & (kBlockSize - 1)]; }
  uint32_t Append(const SceneValue& value) {
    if ((_size & (kBlockSize - 1)) == 0) NewBlock();
    At(_size) = value;
    return _size++;
  }

  // A container's extent: the entry after its last member or element, and their count.
  static uint64_t Extent(uint32_t end, uint32_t count) { return uint64_t(end) << 32 | count; }
  // The entry after the value and all it holds.
  uint32_t Beyond(uint32_t index) const {
    const SceneValue& v = At(index);
    return v.type == ValueType::Object || v.type == ValueType::Array
               ? static_cast<uint32_t>(v.payload >> 32)
               : index + 1;
  }
  // The value's next sibling, where a container's next member or element
  // is (its end when there is none): the entry beyond it, or the one a Skip
  // there leads to.
  uint32_t End(uint32_t index) const {
    const uint32_t beyond = Beyond(index);
    if (beyond < _size) {
      const SceneValue& next = At(beyond);
      if (next.type == ValueType::Skip) return static_cast<uint32_t>(next.payload);
    }
    return beyond;
  }
  uint32_t Count(uint32_t index) const { return static_cast<uint32_t>(At(index).payload); }

  // Lets go of the entries before `index` that fill whole blocks; they are
  // not to be read again.
  void ReleaseBefore(uint32_t index);
  // The same for the entries from `begin` to `end`.
  void ReleaseWithin(uint32_t begin, uint32_t end);

  // Copies the value at `index` of `from`, with all it holds, to the end of
  // this tape (which shares its strings); answers where the copy begins.
  // The copy keeps its key, so that its path still names it.
  uint32_t CopyFrom(const SceneTape& from, uint32_t index);

  // Parts of one large array are read side by side, each into a tape of
  // its own that begins at a block of this one not yet reached: far enough
  // on that the part before cannot reach it (a value takes a byte of text
  // at least). Where a part leaves off, a Skip leads to the next; the
  // entries in between are never written and take no memory.
  static uint32_t BlockAfter(uint64_t index) {
    return static_cast<uint32_t>((index + kBlockSize - 1) & ~uint64_t(kBlockSize - 1));
  }
  // An empty tape that goes on from `base`, a block's first entry.
  void StartAt(uint32_t base);
  // Lets go of the entries from `size` on, which are to be written anew.
  void CutBack(uint32_t size);
  // The part's entries taken over, this tape's end being at or before its base.
  void Splice(SceneTape&& part);

 private:
  // 64 KiB a block: below the size the C library maps on its own, so that
  // a block let go is handed out again from the heap to what the world
  // builds next, rather than given back and asked for anew page by page.
  static constexpr uint32_t kBlockBits = 12, kBlockSize = 1u << kBlockBits;
  void NewBlock();
  const SceneStrings* _strings;
  std::vector<std::unique_ptr<SceneValue[]>> _blocks;
  uint32_t _size = 0;
  size_t _released = 0;  // the blocks let go, from the first
};

}  // namespace kevhost

#endif
