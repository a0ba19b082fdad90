#include "SceneValues.h"

#include <algorithm>
#include <cstring>

namespace kevhost {
namespace {

// Keys are short, and the same few recur in every object: their first and
// last eight bytes and their length tell them apart well enough.
uint32_t Hash(std::string_view text) {
  uint64_t head = 0, tail = 0;
  const size_t n = text.size();
  std::memcpy(&head, text.data(), n < 8 ? n : 8);
  if (n > 8) std::memcpy(&tail, text.data() + n - 8, 8);
  const uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15u) ^ n) * 0xFF51AFD7ED558CCDu;
  return static_cast<uint32_t>(h >> 32);
}

}  // namespace

const char* TypeName(ValueType type) {
  switch (type) {
    case ValueType::Null:
      return "null";
    case ValueType::Bool:
      return "boolean";
    case ValueType::Integer:
    case ValueType::Unsigned:
    case ValueType::Float:
      return "number";
    case ValueType::String:
      return "string";
    case ValueType::Object:
      return "object";
    case ValueType::Array:
      return "array";
    case ValueType::Skip:
      break;
  }
  return "value";
}

uint64_t SceneStrings::Add(std::string_view text) {
  if (text.size() > _room - _used) Regrow(std::max(2 * _room, _used + text.size()));
  return Put(_used, text);
}

void SceneStrings::Regrow(size_t room) {
  // Left unwritten beyond what is used: room not written holds no memory.
  std::unique_ptr<char[]> arena(new char[room]);
  if (_used) std::memcpy(arena.get(), _arena.get(), _used);
  _arena = std::move(arena);
  _room = room;
}

uint32_t SceneStrings::Slot(std::string_view text) const {
  const uint32_t mask = static_cast<uint32_t>(_keyTable.size()) - 1;
  uint32_t slot = Hash(text) & mask;
  while (_keyTable[slot] && !SameText(KeyText(_keyTable[slot]), text)) slot = (slot + 1) & mask;
  return slot;
}

void SceneStrings::Grow() {
  std::vector<uint32_t> old(_keyTable.empty() ? 64 : _keyTable.size() * 2, 0);
  old.swap(_keyTable);
  for (uint32_t key : old)
    if (key) _keyTable[Slot(KeyText(key))] = key;
}

uint32_t SceneStrings::Key(std::string_view text) {
  if (2 * (_keys.size() + 1) > _keyTable.size()) Grow();
  const uint32_t slot = Slot(text);
  if (!_keyTable[slot]) {
    _keys.push_back(_keyTexts.emplace_back(text));
    _keyTable[slot] = static_cast<uint32_t>(_keys.size());
  }
  return _keyTable[slot];
}

void SceneStrings::Settle() {
  // The arena keeps its reservation: the room it never wrote holds no
  // memory, and its bytes are not copied again.
  std::vector<uint32_t>().swap(_keyTable);
}

void SceneTape::NewBlock() {
  _blocks.emplace_back(new SceneValue[kBlockSize]);  // left unwritten until used
}

void SceneTape::ReleaseBefore(uint32_t index) {
  for (; _released < (index >> kBlockBits) && _released < _blocks.size(); ++_released)
    _blocks[_released].reset();
}

void SceneTape::ReleaseWithin(uint32_t begin, uint32_t end) {
  const size_t first = (size_t(begin) + kBlockSize - 1) >> kBlockBits, last = end >> kBlockBits;
  for (size_t block = first; block < last && block < _blocks.size(); ++block)
    _blocks[block].reset();
}

uint32_t SceneTape::CopyFrom(const SceneTape& from, uint32_t index) {
  const uint32_t start = _size, shift = start - index;
  for (uint32_t i = index; i < from.Beyond(index); ++i) {
    SceneValue value = from.At(i);
    if (value.type == ValueType::Object || value.type == ValueType::Array)
      value.payload = Extent(from.Beyond(i) + shift, from.Count(i));
    Append(value);
  }
  return start;
}

void SceneTape::StartAt(uint32_t base) {
  _blocks.resize(base >> kBlockBits);
  _size = base;
}

void SceneTape::CutBack(uint32_t size) {
  // The block that holds the entry before `size` stays; Append makes those after it anew.
  _blocks.resize((size_t(size) + kBlockSize - 1) >> kBlockBits);
  _size = size;
}

void SceneTape::Splice(SceneTape&& part) {
  // The part holds no block before its base, and this tape none from it on.
  if (_blocks.size() < part._blocks.size()) _blocks.resize(part._blocks.size());
  for (size_t block = 0; block < part._blocks.size(); ++block)
    if (part._blocks[block]) _blocks[block] = std::move(part._blocks[block]);
  _size = part._size;
}

}  // namespace kevhost
