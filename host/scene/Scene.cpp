#include "Scene.h"

#include "Environment.h"
#include "Quoting.h"
#include "SceneError.h"
#include "SceneReader.h"
#include "TextPlace.h"

#include <set>
#include <string_view>

namespace kevhost {
namespace {

// Fills one Scene in a single call of Load, whose order matters: ids must be complete before
// references are checked and requests resolved.
class Loader {
 public:
  explicit Loader(Scene& scene) : _scene(scene) {}

  void Load(const Node& root) {
    root.AllowOnly({"environment", "sheet", "objects", "tooltips", "requests"});
    if (root.Has("environment")) Environment(root["environment"]);
    if (root.Has("sheet")) Sheet(root["sheet"]);
    _scene.ids.Reserve(Count(root, "objects") + Count(root, "tooltips"));
    // Objects must be read before tooltip items, as IsObject tells them apart by number alone:
    // with two objects and one tooltip item, numbers 0 and 1 are objects and 2 is not.
    Each(root, "objects", _scene.objects, &Loader::Object);
    Each(root, "tooltips", _scene.tooltips, &Loader::Tooltip);
    CheckReferences();
    Each(root, "requests", _scene.requests, &Loader::Request);
    // The requests are read whole, their arguments copied: the model data,
    // read next as the scene is bound, reuses their values' memory.
    if (root.Has("requests")) {
      const uint32_t at = root["requests"].Index();
      // Just the stretch from the requests array to what lies beyond it is released, since the
      // objects' data are still to be read from this tape.
      _scene.values->ReleaseWithin(at, _scene.values->Beyond(at));
    }
  }

 private:
  void Environment(const Node& n) {
    n.AllowOnly({"variables", "workshop", "workbench", "settings", "editor", "activeObject",
                 "selection", "headers", "openService", "openObjectsResult"});
    EnvironmentSpec& env = _scene.environment;
    if (n.Has("variables"))
      for (const auto& [name, value] : n["variables"].Members()) {
        // The explicit length 2 keeps the NUL in the set of refused characters; without it the
        // string would end after "=".
        if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos)
          value.Fail("an environment variable's name is not empty and holds no \"=\" nor NUL");
        const std::string& text = env.variables[std::string(name)] = value.String();
        if (text.find('\0') != std::string::npos)
          value.Fail("an environment variable's value holds no NUL");
        if (text.empty() && !EmptyEnvironmentValuesKept())
          value.Fail("this system keeps no environment variable of empty value: give it one");
      }
    if (n.Has("workshop")) env.workshop = n["workshop"].String();
    if (n.Has("workbench")) env.workbench = n["workbench"].String();
    if (n.Has("settings"))
      for (const auto& [repository, attributes] : n["settings"].Members()) {
        auto& stored = env.settings[std::string(repository)];  // a repository may hold no attribute
        for (const auto& [name, value] : attributes.Members()) {
          // A lone number and an array end up alike: 3 is stored as one value, [1, 2] as two, and
          // an empty array leaves the attribute present with no values.
          std::vector<int>& values = stored[std::string(name)];
          if (!value.IsArray())
            values.push_back(value.Int());
          else
            for (const Node& v : value.Elements()) values.push_back(v.Int());
        }
      }
    if (n.Has("editor")) env.editor = n["editor"].Bool();
    if (n.Has("activeObject")) {
      env.activeObject = std::string(n["activeObject"].Name());
      // The name is copied now, but the node is kept too, so that a failed check later can point
      // at its place in the scene.
      _objectRefs.emplace_back(n["activeObject"]);
    }
    if (n.Has("selection"))
      for (const Node& id : n["selection"].Elements()) {
        env.selection.emplace_back(id.Name());
        _objectRefs.emplace_back(id);
      }
    if (n.Has("headers"))
      for (const auto& [header, id] : n["headers"].Members()) {
        env.headers[std::string(header)] = std::string(id.Name());
        _objectRefs.emplace_back(id);
      }
    if (n.Has("openService")) env.openService = n["openService"].Bool();
    if (n.Has("openObjectsResult")) env.openObjectsResult = n["openObjectsResult"].Code();
  }

  void Sheet(const Node& n) {
    n.AllowOnly({"size"});
    if (n.Has("size")) {
      // Sheet coordinates are those of the boxes, in single precision.
      const std::array<double, 2> size = n["size"].Floats<2>();
      if (size[0] <= 0 || size[1] <= 0)
        n["size"].Fail("a sheet's width and height must be positive");
      _scene.sheetSize[0] = size[0];
      _scene.sheetSize[1] = size[1];
    }
  }

  // Sizes the id table ahead of reading. A key that is absent or no array counts as 0 here and is
  // left to Each.
  static size_t Count(const Node& root, const char* key) {
    return root.Has(key) && root[key].IsArray() ? root[key].Elements().size() : 0;
  }

  // Each element of the root's array `key`, read by `read` into `specs`.
  template <class Spec>
  void Each(const Node& root, const char* key, std::vector<Spec>& specs,
            Spec (Loader::*read)(const Node&, ScenePlace path)) {
    if (!root.Has(key)) return;
    const ElementRange elements = root[key].Elements();
    specs.reserve(elements.size());
    // The size before the push is the element's own index, so the first object gets the place
    // "objects", 0.
    for (const Node& n : elements)
      specs.push_back((this->*read)(n, {key, static_cast<uint32_t>(specs.size())}));
  }

  ObjectSpec Object(const Node& n, ScenePlace path) {
    // The members come back in the order of the names listed, so the bindings must keep the same
    // order; an optional one is asked with Given() before it is read.
    const auto [id, type, lacks, frame, data] = n.Only<5>({"id", "type", "lacks", "frame", "data"});
    ObjectSpec o;
    o.path = path;
    o.id = NewId(id);
    o.lateType = std::string(type.Name());
    if (lacks.Given())
      for (const Node& i : lacks.Elements()) o.lacks.emplace_back(i.Name());
    if (frame.Given()) {
      const std::array<double, 4> f = frame.Floats<4>();
      if (f[0] > f[1] || f[2] > f[3])
        frame.Fail("a frame is [xmin, xmax, ymin, ymax] with each minimum below its maximum");
      o.frame = f;
    }
    // Just the index is kept, and it means something only while the scene's values are there.
    if (data.Given()) o.data = data.Index();
    return o;
  }

  TooltipSpec Tooltip(const Node& n, ScenePlace path) {
    n.AllowOnly({"id", "kind", "title", "comment", "linkText", "link"});
    TooltipSpec t;
    t.path = path;
    t.id = NewId(n["id"]);
    t.kind = std::string(n["kind"].Name());
    for (auto [key, text] :
         {std::pair{"title", &t.title}, {"comment", &t.comment}, {"linkText", &t.linkText}})
      if (n.Has(key)) *text = n[key].String();
    // An explicit null counts as no link: the name stays empty, and the world then passes a null
    // link to the item's constructor.
    if (n.Has("link") && !n["link"].IsNull()) {
      t.link = std::string(n["link"].Name());
      _objectRefs.emplace_back(n["link"]);
    }
    return t;
  }

  RequestSpec Request(const Node& n, ScenePlace path) {
    const auto [objectNode, interface, operation, args] =
        n.Only<4>({"object", "interface", "operation", "args"});
    const std::string_view object = objectNode.Name();
    // Find is also handed the number after the last request's object: if that was 4, it gets 5.
    // The answer is remembered for the next request.
    const uint32_t number = _lastNamed = _scene.ids.Find(object, _lastNamed + 1);
    if (number == SceneIds::kNone)
      objectNode.Fail("no object or tooltip item " + Quoted(std::string(object)) + " in the scene");
    // Copied to the arguments' own tape because Load releases the requests' values at its end;
    // kNone marks a request without arguments.
    const uint32_t copied =
        args.Given() ? _scene.args->CopyFrom(*_scene.values, args.Index()) : SceneTape::kNone;
    // The fields are filled by position, and number and copied have the same type, so swapping
    // them would compile unnoticed.
    return {object, interface.Name(), operation.Name(), number, copied, path};
  }

  std::string NewId(const Node& n) {
    const std::string_view id = n.Name();
    // Objects and tooltip items share one set of ids, so a tooltip item cannot take an object's
    // id. Adding is also what numbers the id, so it must happen once for each, in reading order.
    if (!_scene.ids.Add(id)) n.Fail("id " + Quoted(std::string(id)) + " given twice");
    return std::string(id);
  }

  // The environment and links may name what comes later in the file.
  void CheckReferences() const {
    // A tooltip item's id fails here as well, since the editor's names and the links must be
    // objects.
    for (const Node& n : _objectRefs)
      if (!_scene.IsObject(n.Text())) n.Fail("no object " + Quoted(n.String()) + " in the scene");
  }

  Scene& _scene;
  std::vector<Node> _objectRefs;
  uint32_t _lastNamed = SceneIds::kNone;  // the number of the last request's object
};

}  // namespace

// Tooltip items are numbered from objects.size() up, so the comparison leaves them out. It holds
// once all objects have been read.
bool Scene::IsObject(std::string_view id) const { return ids.Find(id) < objects.size(); }

// Needs the values still held and an object whose data index is set; unlike Args, it has no answer
// for absence.
Node Scene::Data(const ObjectSpec& object) const {
  return Node(*values, object.data, name, object.path);
}

std::optional<Node> Scene::Args(const RequestSpec& request) const {
  if (request.args == SceneTape::kNone) return std::nullopt;
  // Reads the arguments' own tape, so it still works after ReleaseValues.
  return Node(*args, request.args, name, request.path);
}

void Scene::ReleaseValues() {
  // Clears the indices along with the tape they point into, so no object keeps one to values that
  // are gone.
  for (ObjectSpec& o : objects) o.data = SceneTape::kNone;
  values.reset();
}

Scene LoadScene(std::shared_ptr<const std::string> text, std::string name) {
  Scene scene;
  scene.name = std::move(name);
  scene.values = ReadSceneValues(*text, *scene.strings, scene.name);
  text.reset();
  const Node root(*scene.values, 0, scene.name);
  if (!root.IsObject()) throw SceneError(scene.name, TextPlace(1, 1), "a scene is a JSON object");
  Loader(scene).Load(root);
  return scene;
}

Scene LoadScene(std::string text, std::string name) {
  return LoadScene(std::make_shared<const std::string>(std::move(text)), std::move(name));
}

}  // namespace kevhost
