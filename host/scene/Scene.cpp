#include "Scene.h"

#include "Environment.h"
#include "SceneError.h"
#include "SceneNode.h"
#include "SceneText.h"

#include <set>

namespace kevhost {
namespace {

class Loader {
 public:
  explicit Loader(Scene& scene) : _scene(scene) {}

  void Load(const Node& root) {
    root.AllowOnly({"environment", "sheet", "objects", "tooltips", "requests"});
    if (root.Has("environment")) Environment(root["environment"]);
    if (root.Has("sheet")) Sheet(root["sheet"]);
    if (root.Has("objects")) {
      const std::vector<Node> objects = root["objects"].Elements();
      _scene.objects.reserve(objects.size());
      for (const Node& n : objects) _scene.objects.push_back(Object(n));
    }
    if (root.Has("tooltips"))
      for (const Node& n : root["tooltips"].Elements()) _scene.tooltips.push_back(Tooltip(n));
    CheckReferences();
    if (root.Has("requests"))
      for (const Node& n : root["requests"].Elements()) _scene.requests.push_back(Request(n));
  }

 private:
  void Environment(const Node& n) {
    n.AllowOnly({"variables", "workshop", "workbench", "settings", "editor", "activeObject",
                 "selection", "headers", "openService", "openObjectsResult"});
    EnvironmentSpec& env = _scene.environment;
    if (n.Has("variables"))
      for (const auto& [name, value] : n["variables"].Members()) {
        if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos)
          value.Fail("an environment variable's name is not empty and holds no \"=\" nor NUL");
        env.variables[name] = value.String();
        if (env.variables[name].find('\0') != std::string::npos)
          value.Fail("an environment variable's value holds no NUL");
        if (env.variables[name].empty() && !EmptyEnvironmentValuesKept())
          value.Fail("this system keeps no environment variable of empty value: give it one");
      }
    if (n.Has("workshop")) env.workshop = n["workshop"].String();
    if (n.Has("workbench")) env.workbench = n["workbench"].String();
    if (n.Has("settings"))
      for (const auto& [repository, attributes] : n["settings"].Members()) {
        auto& stored = env.settings[repository];  // a repository may hold no attribute
        for (const auto& [name, value] : attributes.Members()) {
          std::vector<int>& values = stored[name];
          if (!value.Value().is_array())
            values.push_back(value.Int());
          else
            for (const Node& v : value.Elements()) values.push_back(v.Int());
        }
      }
    if (n.Has("editor")) env.editor = n["editor"].Bool();
    if (n.Has("activeObject")) {
      env.activeObject = n["activeObject"].Name();
      _objectRefs.emplace_back(n["activeObject"]);
    }
    if (n.Has("selection"))
      for (const Node& id : n["selection"].Elements()) {
        env.selection.push_back(id.Name());
        _objectRefs.emplace_back(id);
      }
    if (n.Has("headers"))
      for (const auto& [header, id] : n["headers"].Members()) {
        env.headers[header] = id.Name();
        _objectRefs.emplace_back(id);
      }
    if (n.Has("openService")) env.openService = n["openService"].Bool();
    if (n.Has("openObjectsResult")) env.openObjectsResult = n["openObjectsResult"].Code();
  }

  void Sheet(const Node& n) {
    n.AllowOnly({"size"});
    if (n.Has("size")) {
      // Sheet coordinates are those of the boxes, in single precision.
      const std::vector<double> size = n["size"].Floats(2);
      if (size[0] <= 0 || size[1] <= 0)
        n["size"].Fail("a sheet's width and height must be positive");
      _scene.sheetSize[0] = size[0];
      _scene.sheetSize[1] = size[1];
    }
  }

  ObjectSpec Object(const Node& n) {
    n.AllowOnly({"id", "type", "lacks", "frame", "data"});
    ObjectSpec o;
    o.path = n.Path();
    o.id = NewId(n["id"]);
    o.lateType = n["type"].Name();
    if (n.Has("lacks"))
      for (const Node& i : n["lacks"].Elements()) o.lacks.push_back(i.Name());
    if (n.Has("frame")) {
      const std::vector<double> f = n["frame"].Floats(4);
      if (f[0] > f[1] || f[2] > f[3])
        n["frame"].Fail("a frame is [xmin, xmax, ymin, ymax] with each minimum below its maximum");
      o.frame = std::array<double, 4>{f[0], f[1], f[2], f[3]};
    }
    if (n.Has("data")) o.data = &n["data"].Value();
    _objects.insert(o.id);
    return o;
  }

  TooltipSpec Tooltip(const Node& n) {
    n.AllowOnly({"id", "kind", "title", "comment", "linkText", "link"});
    TooltipSpec t;
    t.path = n.Path();
    t.id = NewId(n["id"]);
    t.kind = n["kind"].Name();
    for (auto [key, text] :
         {std::pair{"title", &t.title}, {"comment", &t.comment}, {"linkText", &t.linkText}})
      if (n.Has(key)) *text = n[key].String();
    if (n.Has("link") && !n["link"].IsNull()) {
      t.link = n["link"].Name();
      _objectRefs.emplace_back(n["link"]);
    }
    return t;
  }

  RequestSpec Request(const Node& n) {
    n.AllowOnly({"object", "interface", "operation", "args"});
    const std::string object = n["object"].Name();
    if (!_ids.count(object))
      n["object"].Fail("no object or tooltip item " + Quoted(object) + " in the scene");
    std::string interface = n["interface"].Name();
    std::string operation = n["operation"].Name();
    Json args = n.Has("args") ? n["args"].Value() : Json::object();
    return {object, std::move(interface), std::move(operation), std::move(args), n.Path()};
  }

  std::string NewId(const Node& n) {
    std::string id = n.Name();
    if (!_ids.insert(id).second) n.Fail("id " + Quoted(id) + " given twice");
    return id;
  }

  // The environment and links may name what comes later in the file.
  void CheckReferences() const {
    for (const Node& n : _objectRefs)
      if (!_objects.count(n.String())) n.Fail("no object " + Quoted(n.String()) + " in the scene");
  }

  Scene& _scene;
  std::set<std::string> _ids, _objects;
  std::vector<Node> _objectRefs;
};

}  // namespace

void Scene::ReleaseDocument() {
  for (ObjectSpec& o : objects) o.data = nullptr;
  document.reset();
}

Scene LoadScene(std::string text, std::string name) {
  Scene scene;
  scene.name = std::move(name);
  scene.document = std::make_unique<Json>(ParseSceneText(text, scene.name));
  std::string().swap(text);
  const Node root(*scene.document, "", scene.name);
  if (!root.Value().is_object())
    throw SceneError(scene.name, "line 1, column 1", "a scene is a JSON object");
  Loader(scene).Load(root);
  return scene;
}

}  // namespace kevhost
