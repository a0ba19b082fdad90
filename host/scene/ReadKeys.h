// The keys of a scene's text as the reader meets them: each numbered once
// for the whole text, and each refused when an object gives it twice.
#ifndef ReadKeys_h
#define ReadKeys_h

#include "ReadFault.h"
#include "SceneValues.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kevhost {

// Numbers keys in the text's strings. Objects side by side mostly hold the
// same keys in the same order, so the key last met at a depth and place is
// tried first. While parts of a text are read side by side, keys are
// numbered under the lock their readers share.
class KeyNumbers {
 public:
  explicit KeyNumbers(SceneStrings& strings, std::mutex* shared = nullptr)
      : _strings(strings), _shared(shared) {}
  void Share(std::mutex* shared) { _shared = shared; }

  uint32_t Number(std::string_view text, int depth, uint32_t place) {
    Recent* recent = place < kRecentPlaces ? &_recent[depth][place] : nullptr;
    if (recent && recent->key && SameText(recent->text, text)) return recent->key;
    const Recent found = _shared ? SharedKey(text) : OwnKey(text);
    if (recent) *recent = found;
    return found.key;
  }

 private:
  // A key met, with its text, which never moves.
  struct Recent {
    uint32_t key = 0;
    std::string_view text;
  };

  Recent OwnKey(std::string_view text) {
    const uint32_t key = _strings.Key(text);
    return {key, _strings.KeyText(key)};
  }

  // From the keys this reader met already, else from the strings under the lock.
  Recent SharedKey(std::string_view text) {
    if (const auto known = _known.find(text); known != _known.end())
      return {known->second, known->first};
    const std::lock_guard<std::mutex> lock(*_shared);
    const Recent found = OwnKey(text);
    _known.emplace(found.text, found.key);
    return found;
  }

  SceneStrings& _strings;
  std::mutex* _shared;
  static constexpr uint32_t kRecentPlaces = 16;
  Recent _recent[kMaxSceneDepth][kRecentPlaces] = {};
  std::unordered_map<std::string_view, uint32_t> _known;  // while parts are read
};

// The keys of the objects open, innermost last: an object's few keys are
// scanned, a large object's kept in a set made for it alone.
class OpenKeys {
 public:
  struct Object {
    size_t first;  // where its keys begin
    std::unique_ptr<std::unordered_set<uint32_t>> many;
  };
  Object Open() const { return {_keys.size(), nullptr}; }
  void Close(const Object& object) { _keys.resize(object.first); }

  // Whether the object's keys so far (`count` of them) lack `name`; keeps it.
  bool Add(Object& object, uint32_t name, uint32_t count) {
    constexpr uint32_t kScanned = 16;
    if (count < kScanned) {
      for (size_t i = object.first; i < _keys.size(); ++i)
        if (_keys[i] == name) return false;
      _keys.push_back(name);
      return true;
    }
    if (count == kScanned)
      object.many =
          std::make_unique<std::unordered_set<uint32_t>>(_keys.begin() + object.first, _keys.end());
    return object.many->insert(name).second;
  }

 private:
  std::vector<uint32_t> _keys;
};

}  // namespace kevhost

#endif
