// The ids of a scene's objects and tooltip items, found by their text in one
// table: each id is looked up once per reference, as a view into the
// scene's strings. The objects are numbered first, in scene order, then
// the tooltip items.
#ifndef SceneIds_h
#define SceneIds_h

#include "SceneValues.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kevhost {

class SceneIds {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  void Reserve(size_t count);
  // Numbers the id with the next number; false when it has one already.
  bool Add(std::string_view id);
  // The id's number, or kNone.
  uint32_t Find(std::string_view id) const;
  // The same, the number `guess` tried first: one the caller expects, as
  // the requests of a large scene mostly name the objects in their order.
  uint32_t Find(std::string_view id, uint32_t guess) const {
    return guess < _ids.size() && SameText(_ids[guess], id) ? guess : Find(id);
  }
  size_t Size() const { return _ids.size(); }

 private:
  struct Slot {
    uint32_t hash;
    uint32_t number;  // kNone: empty
  };
  size_t SlotOf(std::string_view id, uint32_t hash) const;
  void Grow(size_t slots);

  std::vector<std::string_view> _ids;  // by number
  std::vector<Slot> _slots;            // open addressing, at most half full
};

}  // namespace kevhost

#endif
