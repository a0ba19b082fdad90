#include "SceneCuts.h"

#include "Failure.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

namespace kevhost {
namespace {

// The lists whose elements are cut in chunks, in the order nodes number them.
constexpr const char* kLists[] = {"objects", "tooltips", "requests"};
// The lists whose elements others name by their id.
bool Named(const std::string& list) { return list == "objects" || list == "tooltips"; }
bool IsList(const std::string& member) {
  return std::any_of(std::begin(kLists), std::end(kLists),
                     [&](const char* list) { return member == list; });
}

// Members an element cannot lack, which a cut inside it leaves: its id (the
// ids cut renames it), and what a request asks of which object.
bool Kept(const std::string& list, const std::string& member) {
  if (list == "requests")
    return member == "object" || member == "interface" || member == "operation";
  return member == "id";
}

// Strings that name something the host or the platform knows, which no
// other text would do.
bool NamesKnown(const std::string& member) {
  return member == "type" || member == "interface" || member == "operation" || member == "kind";
}

// Every string value under `value`, with the nearest member's name.
template <class J, class Visit>
void EachValue(J& value, const std::string& name, const Visit& visit) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) EachValue(it.value(), it.key(), visit);
  } else if (value.is_array()) {
    for (auto& entry : value) EachValue(entry, name, visit);
  } else {
    visit(value, name);
  }
}

// A place a cut inside the scene may remove: a member of `holder`, or an entry.
struct Place {
  Json* holder;
  std::string key;  // a member's; empty for an entry
  size_t index;
};

// Each member and entry under `value`, before what it holds: false once
// `visit` answered false.
template <class Visit>
bool EachPlaceUnder(Json& value, const Visit& visit) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (!visit(Place{&value, it.key(), 0}) || !EachPlaceUnder(it.value(), visit)) return false;
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      if (!visit(Place{&value, "", i}) || !EachPlaceUnder(value[i], visit)) return false;
  }
  return true;
}

// The places inside the elements, the environment and the sheet, in the order of the text.
template <class Visit>
void EachPlace(Json& root, const Visit& visit) {
  for (auto member = root.begin(); member != root.end(); ++member) {
    Json& value = member.value();
    if (!IsList(member.key()) || !value.is_array()) {
      if (!EachPlaceUnder(value, visit)) return;
      continue;
    }
    for (Json& element : value) {
      if (!element.is_object()) continue;
      for (auto it = element.begin(); it != element.end(); ++it) {
        if (Kept(member.key(), it.key())) continue;
        if (!visit(Place{&element, it.key(), 0}) || !EachPlaceUnder(it.value(), visit)) return;
      }
    }
  }
}

size_t PlacesIn(const Json& root) {
  size_t places = 0;
  EachPlace(const_cast<Json&>(root), [&](const Place&) { return ++places, true; });
  return places;
}

// The name a renamed id takes: a, b, ..., z, aa, ab, ...
std::string ShortName(size_t k) {
  std::string name;
  for (++k; k > 0; k = (k - 1) / 26)
    name.insert(name.begin(), static_cast<char>('a' + (k - 1) % 26));
  return name;
}

// The first half of a string, cut where a character begins.
std::string HalfOf(const std::string& text) {
  size_t cut = text.size() / 2;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

class Members : public Cut {
 public:
  size_t Count(const SceneDocument& scene) const override { return scene.Root().size(); }
  Json Make(const SceneDocument& scene, size_t n) const override {
    Json root = scene.Root();
    root.erase(std::next(root.begin(), static_cast<std::ptrdiff_t>(n)));
    return root;
  }
};

class Chunks : public Cut {
 public:
  Chunks(const char* member, size_t size) : _member(member), _size(std::max<size_t>(size, 1)) {}
  size_t Count(const SceneDocument& scene) const override {
    return (scene.Count(_member) + _size - 1) / _size;
  }
  Json Make(const SceneDocument& scene, size_t n) const override {
    const size_t first = n * _size, end = std::min(first + _size, scene.Count(_member));
    const auto removed = scene.WithReferrers(_member, first, end);
    Json root = Json::object();
    for (auto member = scene.Root().begin(); member != scene.Root().end(); ++member) {
      const auto cut = removed.find(member.key());
      if (cut == removed.end()) {
        root[member.key()] = member.value();
        continue;
      }
      Json kept = Json::array();
      for (size_t i = 0; i < member.value().size(); ++i)
        if (!cut->second[i]) kept.push_back(member.value()[i]);
      root[member.key()] = std::move(kept);
    }
    return root;
  }

 private:
  const char* _member;
  size_t _size;
};

class Inside : public Cut {
 public:
  size_t Count(const SceneDocument& scene) const override { return PlacesIn(scene.Root()); }
  Json Make(const SceneDocument& scene, size_t n) const override {
    Json root = scene.Root();
    std::optional<Place> found;
    size_t k = 0;
    EachPlace(root, [&](const Place& place) {
      if (k++ == n) found = place;
      return !found;
    });
    if (found && found->key.empty())
      found->holder->erase(found->index);
    else if (found)
      found->holder->erase(found->key);
    return root;
  }
};

// A cut that changes one value at a time: the values it would change, in
// the order of the text, each to what it would become.
class Values : public Cut {
 public:
  size_t Count(const SceneDocument& scene) const override {
    size_t count = 0;
    EachValue(scene.Root(), "", [&](const Json& value, const std::string& name) {
      count += Changed(scene, value, name).has_value();
    });
    return count;
  }
  Json Make(const SceneDocument& scene, size_t n) const override {
    Json root = scene.Root();
    size_t k = 0;
    EachValue(root, "", [&](Json& value, const std::string& name) {
      if (std::optional<Json> changed = Changed(scene, value, name))
        if (k++ == n) value = std::move(*changed);
    });
    return root;
  }

 protected:
  // What the value becomes; none when this cut leaves it.
  virtual std::optional<Json> Changed(const SceneDocument& scene, const Json& value,
                                      const std::string& name) const = 0;
};

class Numbers : public Values {
 public:
  explicit Numbers(int target) : _target(target) {}

 protected:
  std::optional<Json> Changed(const SceneDocument&, const Json& value,
                              const std::string&) const override {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Toward 0 first: a value made 1 is never made 0 again.
    if (number == _target || number == 0) return std::nullopt;
    return Json(_target);
  }

 private:
  int _target;
};

class Strings : public Values {
 public:
  explicit Strings(bool emptied) : _emptied(emptied) {}

 protected:
  std::optional<Json> Changed(const SceneDocument& scene, const Json& value,
                              const std::string& name) const override {
    if (!value.is_string() || NamesKnown(name)) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty() || scene.IsId(text)) return std::nullopt;
    if (_emptied) return Json("");
    const std::string half = HalfOf(text);
    return half.empty() ? std::nullopt : std::optional<Json>(Json(half));
  }

 private:
  bool _emptied;
};

// The place of a name among the short names, a, b, ..., z, aa, ...; none
// for a name that is not one of them.
std::optional<size_t> ShortIndex(const std::string& name) {
  if (name.empty() || name.size() > 8) return std::nullopt;
  size_t k = 0;
  for (const char c : name) {
    if (c < 'a' || c > 'z') return std::nullopt;
    k = k * 26 + static_cast<size_t>(c - 'a' + 1);
  }
  return k - 1;
}

// Ids renamed to the first short name that no string of the scene is, when
// that one comes before theirs: each rename takes an id nearer the start.
class Ids : public Cut {
 public:
  size_t Count(const SceneDocument& scene) const override { return Renamed(scene).size(); }
  Json Make(const SceneDocument& scene, size_t n) const override {
    const std::string id = Renamed(scene).at(n);
    const std::string name = ShortName(FirstFree(scene));
    Json root = scene.Root();
    EachValue(root, "", [&](Json& value, const std::string&) {
      if (value.is_string() && value.get_ref<const std::string&>() == id) value = name;
    });
    return root;
  }

 private:
  static size_t FirstFree(const SceneDocument& scene) {
    size_t k = 0;
    while (scene.Holds(ShortName(k))) ++k;
    return k;
  }
  static std::vector<std::string> Renamed(const SceneDocument& scene) {
    const size_t free = FirstFree(scene);
    std::vector<std::string> ids;
    for (const std::string& id : scene.Ids()) {
      const std::optional<size_t> k = ShortIndex(id);
      if (!k || free < *k) ids.push_back(id);
    }
    return ids;
  }
};

}  // namespace

SceneDocument SceneDocument::Read(const std::string& text, const std::string& name) {
  Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) throw Failure(kBadInput, name, "", "the scene is not a JSON object");
  return SceneDocument(std::move(root));
}

SceneDocument::SceneDocument(Json root) : _root(std::move(root)) {
  for (const char* list : kLists) {
    if (!_root.contains(list) || !_root[list].is_array()) continue;
    const Json& elements = _root[list];
    for (size_t i = 0; i < elements.size(); ++i) {
      const Json& element = elements[i];
      if (Named(list) && element.is_object() && element.contains("id") &&
          element["id"].is_string()) {
        const std::string& id = element["id"].get_ref<const std::string&>();
        if (_ids.emplace(id, _nodes.size()).second) _idOrder.push_back(id);
      }
      _nodes.push_back({list, i});
    }
  }
  _referrers.resize(_nodes.size());
  for (size_t node = 0; node < _nodes.size(); ++node) {
    const Json& element = _root[_nodes[node].list][_nodes[node].index];
    EachValue(element, "", [&](const Json& value, const std::string&) {
      if (!value.is_string()) return;
      const auto target = _ids.find(value.get_ref<const std::string&>());
      if (target != _ids.end() && target->second != node)
        _referrers[target->second].push_back(node);
    });
  }
  EachValue(_root, "", [&](const Json& value, const std::string&) {
    if (value.is_string()) _strings.insert(value.get<std::string>());
  });
}

size_t SceneDocument::Elements() const { return _nodes.size(); }

size_t SceneDocument::Count(const char* member) const {
  return _root.contains(member) && _root[member].is_array() ? _root[member].size() : 0;
}

std::unordered_map<std::string, std::vector<bool>> SceneDocument::WithReferrers(const char* list,
                                                                                size_t first,
                                                                                size_t end) const {
  std::unordered_map<std::string, std::vector<bool>> removed;
  for (const char* each : kLists)
    if (Count(each) > 0) removed[each].assign(Count(each), false);
  size_t offset = 0;
  while (offset < _nodes.size() && std::strcmp(_nodes[offset].list, list) != 0) ++offset;
  std::vector<bool> seen(_nodes.size(), false);
  std::deque<size_t> next;
  for (size_t i = first; i < end; ++i) next.push_back(offset + i);
  while (!next.empty()) {
    const size_t node = next.front();
    next.pop_front();
    if (seen[node]) continue;
    seen[node] = true;
    removed[_nodes[node].list][_nodes[node].index] = true;
    for (const size_t referrer : _referrers[node]) next.push_back(referrer);
  }
  return removed;
}

std::string LaidOutScene(const Json& root) {
  std::string text = "{";
  for (auto member = root.begin(); member != root.end(); ++member) {
    text += std::string(member == root.begin() ? "" : ",") + "\n  " + JsonText(Json(member.key())) +
            ": ";
    const Json& value = member.value();
    if (!IsList(member.key()) || !value.is_array() || value.empty()) {
      text += JsonText(value);
      continue;
    }
    text += "[";
    for (size_t i = 0; i < value.size(); ++i)
      text += std::string(i == 0 ? "" : ",") + "\n    " + JsonText(value[i]);
    text += "\n  ]";
  }
  return text + (root.empty() ? "}\n" : "\n}\n");
}

std::unique_ptr<Cut> MembersCut() { return std::make_unique<Members>(); }
std::unique_ptr<Cut> ChunksCut(const char* member, size_t size) {
  return std::make_unique<Chunks>(member, size);
}
std::unique_ptr<Cut> InsideCut() { return std::make_unique<Inside>(); }
std::unique_ptr<Cut> NumbersCut(int target) { return std::make_unique<Numbers>(target); }
std::unique_ptr<Cut> StringsCut(bool emptied) { return std::make_unique<Strings>(emptied); }
std::unique_ptr<Cut> IdsCut() { return std::make_unique<Ids>(); }

}  // namespace kevhost
