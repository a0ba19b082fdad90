/*
 * Gives each new id the next number and finds it again through a hash table with linear probing,
 * whose slot count stays a power of two. The table is grown before it passes half full, so a probe
 * meets an empty slot and ends. Ids are held as views, so their text must outlive the table.
 */
#include "SceneIds.h"

#include <functional>

namespace kevhost {
namespace {

uint32_t Hash(std::string_view id) {
  const uint64_t h = std::hash<std::string_view>()(id);
  return static_cast<uint32_t>(h ^ h >> 32);
}

}  // namespace

void SceneIds::Reserve(size_t count) {
  _ids.reserve(count);
  size_t slots = 64;
  while (slots < 2 * count) slots *= 2;
  if (slots > _slots.size()) Grow(slots);
}

void SceneIds::Grow(size_t slots) {
  std::vector<Slot> old(slots, Slot{0, kNone});
  old.swap(_slots);
  for (const Slot& s : old)
    if (s.number != kNone) _slots[SlotOf(_ids[s.number], s.hash)] = s;
}

size_t SceneIds::SlotOf(std::string_view id, uint32_t hash) const {
  // The mask needs a table that is not empty: Find checks for that, and Add grows first.
  const size_t mask = _slots.size() - 1;
  size_t slot = hash & mask;
  while (_slots[slot].number != kNone &&
         (_slots[slot].hash != hash || !SameText(_ids[_slots[slot].number], id)))
    slot = (slot + 1) & mask;
  return slot;
}

bool SceneIds::Add(std::string_view id) {
  // Growing replaces _slots, so it must come before the reference below is taken; the 33rd id
  // takes 64 slots to 128.
  if (2 * (_ids.size() + 1) > _slots.size()) Grow(_slots.empty() ? 64 : 2 * _slots.size());
  const uint32_t hash = Hash(id);
  Slot& slot = _slots[SlotOf(id, hash)];
  if (slot.number != kNone) return false;
  slot = {hash, static_cast<uint32_t>(_ids.size())};
  _ids.push_back(id);
  return true;
}

uint32_t SceneIds::Find(std::string_view id) const {
  if (_slots.empty()) return kNone;
  return _slots[SlotOf(id, Hash(id))].number;
}

}  // namespace kevhost
