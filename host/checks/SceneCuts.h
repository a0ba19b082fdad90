// The cuts the reducer makes in a scene, over its JSON document: each kind
// of cut numbers the candidates it makes of a scene from 0, each the scene
// with one cut made. A cut that removes an object or a tooltip item removes
// the elements that name it with it (a string equal to its id anywhere in
// them), so that no reference is left dangling; what `check` still refuses
// is judged not interesting.
#ifndef SceneCuts_h
#define SceneCuts_h

#include "Json.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kevhost {

// A scene's document and what the cuts need to know of it.
class SceneDocument {
 public:
  // Throws Failure (bad input) of `name` when the text is not a JSON object.
  static SceneDocument Read(const std::string& text, const std::string& name);
  explicit SceneDocument(Json root);

  const Json& Root() const { return _root; }
  // The objects, tooltip items and requests.
  size_t Elements() const;
  // The elements of the list `member` ("objects", "tooltips", "requests").
  size_t Count(const char* member) const;
  // Element `index` of `list` with every element that names it, at any
  // depth of naming, as each list's indexes to remove.
  std::unordered_map<std::string, std::vector<bool>> WithReferrers(const char* list, size_t first,
                                                                   size_t end) const;
  // Whether `text` is the id of an object or a tooltip item.
  bool IsId(const std::string& text) const { return _ids.count(text) != 0; }
  // Whether any string of the document is `text`.
  bool Holds(const std::string& text) const { return _strings.count(text) != 0; }
  // The ids, objects' first, in the order of the document.
  const std::vector<std::string>& Ids() const { return _idOrder; }

 private:
  struct Node {
    const char* list;
    size_t index;
  };
  Json _root;
  std::unordered_map<std::string, size_t> _ids;  // id → node
  std::vector<std::string> _idOrder;
  std::unordered_set<std::string> _strings;
  std::vector<Node> _nodes;                     // objects, tooltip items, requests
  std::vector<std::vector<size_t>> _referrers;  // per node, the nodes that name it
};

// The scene as the reducer writes it: the root's members in order, one
// element of a list a line.
std::string LaidOutScene(const Json& root);

class Cut {
 public:
  virtual ~Cut() = default;
  // How many candidates it makes of the scene.
  virtual size_t Count(const SceneDocument& scene) const = 0;
  // Candidate `n`, from 0. After candidate n was kept, the next candidate
  // to try is the new scene's n: each cut takes away what it made at n.
  virtual Json Make(const SceneDocument& scene, size_t n) const = 0;
};

// The root's members, one at a time.
std::unique_ptr<Cut> MembersCut();
// Chunks of `size` consecutive elements of the list `member`, with what names them.
std::unique_ptr<Cut> ChunksCut(const char* member, size_t size);
// Every member and entry inside the elements, the environment and the
// sheet, in the order of the text (an element's id and a request's names
// of what it asks excepted).
std::unique_ptr<Cut> InsideCut();
// Numbers made `target` (0 or 1) where they are another.
std::unique_ptr<Cut> NumbersCut(int target);
// Strings emptied, or their first half kept.
std::unique_ptr<Cut> StringsCut(bool emptied);
// Ids renamed to the first short name (a, b, ..., z, aa, ...) that no
// string of the scene is, where it comes before their own.
std::unique_ptr<Cut> IdsCut();

}  // namespace kevhost

#endif
