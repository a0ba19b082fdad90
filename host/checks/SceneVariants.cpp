/*
 * Makes changed copies of a scene and the texts by which their answers can be compared. Renamed
 * gives every id a new name and fills the map with which NamedBack restores the old ones in the
 * answers; Reordered, WithUnrelated and Alone change the order, add an object with a request, or
 * leave one request with those it depends on. AnswerText and ConstructionTexts turn results into
 * JSON text. Each variant works on a copy, so the scene passed in stays as it was.
 */
#include "SceneVariants.h"

#include "RecordJson.h"
#include "Requests.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace kevhost {
namespace {

using IdVisitor = std::function<void(Json& id)>;

// An id, or each id of a list; null names no object.
void VisitIds(Json& value, const IdVisitor& visit) {
  // The visitor is given the place itself and not a copy, so that Renamed can write the new id
  // into it. Null entries pass both tests unvisited.
  if (value.is_string()) visit(value);
  if (value.is_array())
    for (Json& e : value)
      if (e.is_string()) visit(e);
}

void VisitMember(Json& object, const char* key, const IdVisitor& visit) {
  // The test for the key comes first because indexing a Json that can be changed would add a
  // missing member as null, and the visit would alter the scene.
  if (object.is_object() && object.contains(key)) VisitIds(object[key], visit);
}

// The members of model data that name objects, by kind.
struct IdMembers {
  const char* kind;
  std::vector<const char*> members;
};
// Has to list every member of model data that holds ids: one left out would keep its old id under
// Renamed and then name nothing.
const IdMembers kDataIds[] = {
    {"QORITPSView", {"content"}},
    {"QORITPSExtractionView", {"views"}},
    {"QORIKEVView", {"related"}},
    {"QORIDrwEltInView", {"view"}},
    {"QORIDbsContextSpecific", {"baseView", "sheet", "drawing", "contextObject"}},
    {"QORNamingContext", {"members"}},
    {"QORI3DMViewsOfComponent",
     {"allViews", "subViews", "mainView", "owningView", "additionalViews"}},
    {"QORMasterView", {"master"}},
    {"QORIPLMComponent", {"parents"}},
};
const char* const kArgumentIds[] = {"views", "master", "baseView", "path"};

// Every place of the scene that names an object or a tooltip item.
void VisitSceneIds(Json& scene, const IdVisitor& visit) {
  if (scene.contains("objects"))
    for (Json& o : scene["objects"]) {
      VisitMember(o, "id", visit);
      if (!o.contains("data")) continue;
      for (const IdMembers& kind : kDataIds)
        if (o["data"].contains(kind.kind))
          for (const char* member : kind.members) VisitMember(o["data"][kind.kind], member, visit);
    }
  if (scene.contains("tooltips"))
    for (Json& t : scene["tooltips"]) {
      VisitMember(t, "id", visit);
      VisitMember(t, "link", visit);
    }
  if (scene.contains("environment")) {
    Json& e = scene["environment"];
    VisitMember(e, "activeObject", visit);
    VisitMember(e, "selection", visit);
    if (e.contains("headers"))
      for (auto& [name, id] : e["headers"].items()) VisitIds(id, visit);
  }
  if (scene.contains("requests"))
    for (Json& r : scene["requests"]) {
      VisitMember(r, "object", visit);
      if (r.contains("args"))
        for (const char* arg : kArgumentIds) VisitMember(r["args"], arg, visit);
    }
}

// Objects' ids first, then those of tooltip items, each in the order of its list; items without a
// string id are passed over.
std::vector<std::string> IdsOf(const Json& scene) {
  std::vector<std::string> ids;
  for (const char* list : {"objects", "tooltips"})
    if (scene.contains(list))
      for (const Json& item : scene[list])
        if (item.contains("id") && item["id"].is_string()) ids.push_back(item["id"]);
  return ids;
}

// The JSON text of a string without its quotes, as it stands inside a
// record's text.
std::string Inside(const std::string& text) {
  // Only the outer quotes go, the escapes stay: a"b becomes a\"b, the form in which it is found in
  // a record.
  const std::string quoted = JsonText(Json(text));
  return quoted.substr(1, quoted.size() - 2);
}

void ShuffleArray(Json& array, Random& random) {
  if (!array.is_array()) return;
  const std::vector<size_t> order = random.Order(array.size());
  Json shuffled = Json::array();
  for (size_t i : order) shuffled.push_back(array[i]);
  array = std::move(shuffled);
}

void ShuffleMembers(Json& object, Random& random) {
  if (!object.is_object()) return;
  std::vector<std::pair<std::string, Json>> members;
  // Copied into a list first, as the members are then taken by position in the drawn order; each
  // key keeps its value.
  for (auto& [key, value] : object.items()) members.emplace_back(key, value);
  const std::vector<size_t> order = random.Order(members.size());
  Json shuffled = Json::object();
  for (size_t i : order) shuffled[members[i].first] = members[i].second;
  object = std::move(shuffled);
}

// The operations that change what later requests see, as the scene
// format says: values set in objects, links opened.
const char* const kChangingOperations[] = {"SetContextValue", "SetFrameVisibility",
                                           "SetViewNameForKBX", "OpenLink"};

}  // namespace

// `back` is added to and not cleared, so it should come in empty. An id that names nothing in the
// scene has no new name and stays as it is.
Json Renamed(const Json& scene, Random& random, std::map<std::string, std::string>& back) {
  static const char* const kTails[] = {"", " a", "-\xC3\xA9", "\xE6\x97\xA5", " long tail"};
  const std::vector<std::string> ids = IdsOf(scene);
  const std::vector<size_t> numbers = random.Order(ids.size());
  std::map<std::string, std::string> names;
  for (size_t i = 0; i < ids.size(); ++i) {
    // The numbers are a shuffled 1 to n, so a name says nothing of its object's place. The second
    // @ closes the number: "@1@" can't be the beginning of "@12@ a".
    const std::string name = "@" + std::to_string(numbers[i] + 1) + "@" + random.Pick(kTails);
    names[ids[i]] = name;
    // Both sides are in their escaped form, since NamedBack works on JSON text and not on parsed
    // strings.
    back[Inside(name)] = Inside(ids[i]);
  }
  Json renamed = scene;
  VisitSceneIds(renamed, [&](Json& id) {
    const auto found = names.find(id.get<std::string>());
    if (found != names.end()) id = found->second;
  });
  return renamed;
}

std::string NamedBack(std::string answers, const std::map<std::string, std::string>& back) {
  // Each new name begins "@N@" with a number of its own, so that no new
  // name is found inside another or inside anything the module wrote.
  std::string named;
  size_t at = 0;
  while (at < answers.size()) {
    const size_t mark = answers.find('@', at);
    if (mark == std::string::npos) break;
    named.append(answers, at, mark - at);
    size_t longest = 0;
    const std::string* old = nullptr;
    // The longest name that fits at the mark wins, so a name that begins another does not cut it
    // short.
    for (const auto& [name, was] : back)
      if (name.size() > longest && answers.compare(mark, name.size(), name) == 0) {
        longest = name.size();
        old = &was;
      }
    named += old ? *old : "@";
    // Goes on after the whole name, or after a lone @, which is copied as it is. With "@2@ a"
    // standing for view3, "x@2@ ay" becomes "xview3y".
    at = mark + (old ? longest : 1);
  }
  named.append(answers, at, std::string::npos);
  return named;
}

// Requests keep their order, since an earlier one may change what a later one sees. Lists inside
// the model data keep theirs too; only the kinds of data change places.
Json Reordered(const Json& scene, Random& random) {
  Json reordered = scene;
  for (const char* list : {"objects", "tooltips"})
    if (reordered.contains(list)) ShuffleArray(reordered[list], random);
  if (reordered.contains("objects"))
    for (Json& o : reordered["objects"]) {
      if (o.contains("lacks")) ShuffleArray(o["lacks"], random);
      if (o.contains("data")) ShuffleMembers(o["data"], random);
    }
  return reordered;
}

Json WithUnrelated(const Json& scene, Random& random, size_t& inserted) {
  const std::vector<std::string> ids = IdsOf(scene);
  std::string id = "unrelated";
  // Tries unrelated, unrelated1, unrelated2 and so on until no object or tooltip item has the id.
  for (int n = 1; std::find(ids.begin(), ids.end(), id) != ids.end(); ++n)
    id = "unrelated" + std::to_string(n);
  Json with = scene;
  if (!with.contains("objects")) with["objects"] = Json::array();
  if (!with.contains("requests")) with["requests"] = Json::array();
  // Taken after both lists exist, so that no member is added to the root while this reference is
  // in use.
  Json& requests = with["requests"];
  // The new object is of the late type of the object of one of the
  // requests that change nothing, and is asked what that one was asked:
  // where the module keeps what it should not, there it shows.
  std::vector<size_t> unchanging;
  for (size_t i = 0; i < requests.size(); ++i)
    if (!requests[i].contains("operation") ||
        std::find(std::begin(kChangingOperations), std::end(kChangingOperations),
                  requests[i]["operation"]) == std::end(kChangingOperations))
      unchanging.push_back(i);
  // Stays when no unchanging request is found, or when the one picked asks something that is not
  // in the objects, such as a tooltip item.
  std::string type = "QORTPSView";
  Json request = {
      {"object", id}, {"interface", "QORIDbsContextSpecific"}, {"operation", "ComputeViewBox"}};
  if (!unchanging.empty()) {
    const Json& model = requests[random.Pick(unchanging)];
    for (const Json& o : with["objects"])
      if (o.value("id", "") == model.value("object", "")) type = o.value("type", type);
    // The arguments are not taken over, so the new request names no object but its own.
    request["interface"] = model.value("interface", "");
    request["operation"] = model.value("operation", "");
  }
  with["objects"].push_back({{"id", id}, {"type", type}});
  // Any place from the front to the end: with three requests, 0 to 3. The caller learns from it
  // which answer belongs to the new request.
  inserted = static_cast<size_t>(random.Below(requests.size() + 1));
  requests.insert(requests.begin() + static_cast<std::ptrdiff_t>(inserted), std::move(request));
  return with;
}

// True for the listed operations even when no effect was counted, and for any other operation with
// at least one effect.
bool Changes(const RequestResult& result) {
  return std::find(std::begin(kChangingOperations), std::end(kChangingOperations),
                   result.operation()) != std::end(kChangingOperations) ||
         result.effects().Count() > 0;
}

// Keeps the earlier requests flagged as changing, then request `index`, whose answer is thus the
// last. With index 3 and flags true, false, true, requests 0, 2 and 3 remain. `changing` needs an
// entry for each request before `index`.
Json Alone(const Json& scene, size_t index, const std::vector<bool>& changing) {
  Json alone = scene;
  Json requests = Json::array();
  for (size_t i = 0; i < index; ++i)
    if (changing[i]) requests.push_back(scene["requests"][i]);
  requests.push_back(scene["requests"][index]);
  alone["requests"] = std::move(requests);
  return alone;
}

namespace {

void AnyLine(Json& assertions) {
  for (Json& line : assertions) line = WithAnySourceLine(line.get<std::string>());
}

}  // namespace

std::string AnswerText(const RequestResult& result, bool anyLine) {
  Json record = RequestJson(result);
  // Dropped so that the text holds what was answered and not what was asked.
  record.erase("request");
  if (anyLine) AnyLine(record["assertions"]);
  return JsonText(record);
}

std::vector<std::string> ConstructionTexts(const std::vector<Construction>& construction,
                                           bool anyLine) {
  std::vector<std::string> texts;
  for (const Construction& c : construction) {
    Json record = {{"item", c.item},
                   {"kind", c.kind},
                   {"assertions", c.reports.assertions},
                   {"printed", c.reports.printed}};
    // Source lines are made alike only on demand, so that texts can also be compared with their
    // lines.
    if (anyLine) AnyLine(record["assertions"]);
    texts.push_back(JsonText(record));
  }
  return texts;
}

}  // namespace kevhost
