/*
 * Reads each object's model data from the scene's values into the platform's model structs.
 * ReadObject finds the row for a slot name in the SlotRows table, checks that the object's late
 * type holds that slot, and has the row's Fill function copy the values over. Ids of other objects
 * become entries in References, each pairing a handle's address with an object number, because no
 * object exists yet to point to. When the last object is read the values are released, and the
 * relations gathered on the way are searched for cycles.
 */
#include "ModelData.h"

#include "Quoting.h"
#include "SceneError.h"

#include "QOR3DViewContextModel.h"
#include "QORAdaptedViewNameModel.h"
#include "QORAliasModel.h"
#include "QORCheckableModel.h"
#include "QORContextSpecificModel.h"
#include "QORDrwViewModel.h"
#include "QORElementViewModel.h"
#include "QORKEVSetModel.h"
#include "QORKEVViewModel.h"
#include "QORMasterViewModel.h"
#include "QORNamingContextModel.h"
#include "QORPLMModel.h"
#include "QORPropertyModel.h"
#include "QORReframeAreaModel.h"
#include "QORTPSExtractionViewModel.h"
#include "QORTPSViewModel.h"
#include "QORViewBackgroundModel.h"
#include "QORViewTextModel.h"
#include "QORViewsOfComponentModel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

namespace kevhost {
namespace {

const char* const kLateTypes[] = {"QORTPSView",    "QORTPSExtractionView", "QORTPSSet",
                                  "QORTPSText",    "QORDrwView",           kQORPLMPart,
                                  kQORPLMDocument, kQORPLMRequirement};

// Notes the objects that model data names, for the world to set once it has
// made them, and keeps the relations along which
// the module hands a question on without a guard (a text asking its view): a
// cycle of those would never end. A view asking its related object for its
// box is not one of them: the module ends a loop of related objects itself,
// and what it answers for one is worth showing.
class References {
 public:
  explicit References(const Scene& scene) : _scene(scene) {}

  // `handle` is to hold the object `n` names, and stays null for a JSON null.
  void Object(const Node& n, QORBaseUnknown_var& handle) {
    if (n.IsNull()) return;
    const std::string_view id = n.Name();
    const uint32_t number = _scene.ids.Find(id);
    if (number >= _scene.objects.size())
      n.Fail("no object " + Quoted(std::string(id)) + " in the scene");
    // Only the handle's address is kept, so whatever holds the handle must not be moved or resized
    // until the world has set it.
    _references.push_back({&handle, number});
  }
  // The handles are made here, at their count, so that they do not move.
  void Objects(const Node& n, std::vector<QORBaseUnknown_var>& handles) {
    const ElementRange elements = n.Elements();
    handles.assign(elements.size(), nullptr);
    size_t i = 0;
    // A null element leaves its handle null but keeps its index: ["A", null, "B"] makes three
    // handles and two references, at 0 and 2.
    for (const Node& e : elements) Object(e, handles[i++]);
  }
  // `from` calls on the object `n` names, nested inside its own call.
  void Related(const std::string& from, const Node& n, QORBaseUnknown_var& handle) {
    Object(n, handle);
    // The path now: the values are let go as the objects are read.
    if (!n.IsNull()) _edges.push_back({from, n.String(), n.Path()});
  }

  // The handles to set, once no relation makes a cycle.
  std::vector<ObjectReference> Checked() {
    // The map holds pointers and string views into _edges, so it is built only now, when no more
    // edges will be added and the vector can no longer move them.
    for (const Edge& e : _edges) _from[e.from].push_back(&e);
    // Starting at each edge's source reaches every cycle, since each object on one has an outgoing
    // edge; sources already done return at once.
    for (const Edge& e : _edges) Walk(e.from);
    // The list is moved out, so this is good for one call.
    return std::move(_references);
  }

 private:
  struct Edge {
    // Copies and not views, as the edges are still needed after the scene's values have been
    // released.
    std::string from, to, path;
  };
  // An object on the walk, and how many of its edges have been followed.
  struct Step {
    std::string_view id;
    size_t next = 0;
  };

  // Depth first from `start`, on a stack of its own: a chain of related
  // objects is as long as the scene makes it.
  void Walk(std::string_view start) {
    if (_state[start] == 2) return;  // 1 on the walk, 2 done
    std::vector<Step> walk{{start}};
    _state[start] = 1;
    while (!walk.empty()) {
      Step& step = walk.back();
      // An object without edges gets an empty list here and so is done at the next test.
      // References into an unordered_map outlast later insertions, which is why edges and state
      // can be held.
      const std::vector<const Edge*>& edges = _from[step.id];
      if (step.next == edges.size()) {
        _state[step.id] = 2;
        walk.pop_back();
        continue;
      }
      // The step moves on before anything is pushed, since push_back may reallocate the walk and
      // leave step dangling.
      const Edge* e = edges[step.next++];
      int& state = _state[e->to];
      // State 1 means the target is still on the stack, so this edge closes a cycle. A target in
      // state 2 is passed over: two texts sharing one view are no cycle.
      if (state == 1) Refuse(walk, *e);
      if (state == 0) {
        state = 1;
        walk.push_back({e->to});
      }
    }
  }

  // Reports only the loop and not the way into it: with X, A, B on the walk and an edge from B to
  // A, the search stops at A and the message ends in "A -> B -> A". The place given is that of the
  // closing edge.
  [[noreturn]] void Refuse(const std::vector<Step>& walk, const Edge& closing) const {
    std::string cycle;
    auto it =
        std::find_if(walk.begin(), walk.end(), [&](const Step& s) { return s.id == closing.to; });
    for (; it != walk.end(); ++it) cycle += std::string(it->id) + " -> ";
    throw SceneError(_scene.name, closing.path, "cycle of related objects: " + cycle + closing.to);
  }

  const Scene& _scene;
  std::vector<ObjectReference> _references;
  std::vector<Edge> _edges;
  // The edges by the object they leave, and each object's state on the walk.
  std::unordered_map<std::string_view, std::vector<const Edge*>> _from;
  std::unordered_map<std::string_view, int> _state;
};

QORMathPoint2D Point2D(const Node& n) {
  const std::array<double, 2> c = n.Numbers<2>();
  return {c[0], c[1]};
}
QORMathPoint Point(const Node& n) {
  const std::array<double, 3> c = n.Numbers<3>();
  return {c[0], c[1], c[2]};
}
QORMathVector Vector(const Node& n) {
  const std::array<double, 3> c = n.Numbers<3>();
  return {c[0], c[1], c[2]};
}

}  // namespace

QORMathPlane ScenePlane(const Node& n) {
  const auto [origin, u, v] = n.Only<3>({"origin", "u", "v"});
  return {Point(origin), Vector(u), Vector(v)};
}

QOR2DBoundingBox SceneBox(const Node& n) {
  if (n.IsNull()) return {};
  const std::array<double, 4> v = n.Floats<4>();
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
          static_cast<float>(v[3])};
}

namespace {

// One kind of model data: the slot it fills, the late types whose platform
// interfaces read it, and how a scene's value is read into it, for the
// object of an id.
struct SlotRow {
  const char* slot;
  std::vector<std::string_view> lateTypes;
  std::function<SlotData(const Node&, References&, const std::string& id)> read;
};

// Gives the data back its real type, which SlotData hides behind QORModelData. The cast holds
// because Slot pairs the T it makes with the Give of the same T; ownership passes to the object.
template <class T>
void Give(QORModelObject& object, std::unique_ptr<QORModelData> data) {
  object.Adopt(std::unique_ptr<T>(static_cast<T*>(data.release())));
}

// Makes a table row from a Fill function, so that each Fill works on its own struct and neither
// the allocation nor the hand-over has to be repeated. The row's late types are views of the
// strings passed in, which must therefore live as long as the table, as literals do.
template <class T>
SlotRow Slot(std::vector<const char*> lateTypes,
             std::function<void(const Node&, T&, References&, const std::string& id)> fill) {
  return {T::kSlot,
          {lateTypes.begin(), lateTypes.end()},
          [fill](const Node& n, References& r, const std::string& id) {
            // The struct is on the heap before it is filled, as References notes addresses inside
            // it; passing the unique_ptr on afterwards, or growing the vector of slots, leaves
            // those addresses valid.
            auto data = std::make_unique<T>();
            fill(n, *data, r, id);
            return SlotData{std::move(data), &Give<T>};
          }};
}

void FillTPSView(const Node& n, QORTPSViewModel& m, References& r, const std::string&) {
  // The names are bound by position, so both lists must keep the same order. A member that is not
  // given leaves the model's own default.
  const auto [low, high, cornersResult, plane, planeResult, content, contentListResult,
              contentCountResult] =
      n.Only<8>({"low", "high", "cornersResult", "plane", "planeResult", "content",
                 "contentListResult", "contentCountResult"});
  if (low.Given()) m.low = Point2D(low);
  if (high.Given()) m.high = Point2D(high);
  if (cornersResult.Given()) m.cornersResult = cornersResult.Code();
  if (plane.Given() && !plane.IsNull()) {
    m.hasPlane = true;
    m.plane = ScenePlane(plane);
  }
  if (planeResult.Given()) m.planeResult = planeResult.Code();
  if (content.Given()) {
    // Null and empty differ: null says there is no list, [] says there is one with nothing in it,
    // and a member left out keeps the default.
    m.hasContentList = !content.IsNull();
    if (m.hasContentList) r.Objects(content, m.content);
  }
  if (contentListResult.Given()) m.contentListResult = contentListResult.Code();
  if (contentCountResult.Given()) m.contentCountResult = contentCountResult.Code();
}

void FillExtractionView(const Node& n, QORTPSExtractionViewModel& m, References& r,
                        const std::string&) {
  n.AllowOnly({"views", "viewCountResult", "points"});
  if (n.Has("views")) {
    m.hasViewList = !n["views"].IsNull();
    if (m.hasViewList) r.Objects(n["views"], m.views);
  }
  if (n.Has("viewCountResult")) m.viewCountResult = n["viewCountResult"].Code();
  // A null point is kept as nullopt rather than skipped, so the points after it keep their
  // indices.
  if (n.Has("points"))
    for (const Node& p : n["points"].Elements())
      m.points.push_back(p.IsNull() ? std::nullopt : std::optional<QORMathPoint>(Point(p)));
}

void FillKEVSet(const Node& n, QORKEVSetModel& m, References&, const std::string&) {
  n.AllowOnly({"upgradable"});
  if (n.Has("upgradable")) m.upgradable = n["upgradable"].Bool();
}

void FillViewText(const Node& n, QORViewTextModel& m, References&, const std::string&) {
  n.AllowOnly({"hasViewText", "shown", "low", "high"});
  if (n.Has("hasViewText")) m.hasViewText = n["hasViewText"].Code();
  if (n.Has("shown")) m.shown = n["shown"].Bool();
  // Comparing the two Has answers refuses one corner without the other, so the test for low below
  // covers both.
  if (n.Has("low") != n.Has("high")) n.Fail("a view text's extent needs both \"low\" and \"high\"");
  if (n.Has("low")) {
    m.hasExtent = true;
    m.low = Point2D(n["low"]);
    m.high = Point2D(n["high"]);
  }
}

void FillDraftingView(const Node& n, QORDrwViewModel& m, References&, const std::string&) {
  const auto [position, scale, angle, projection] =
      n.Only<4>({"position", "scale", "angle", "projection"});
  if (position.Given()) {
    const std::array<double, 2> p = position.Numbers<2>();
    m.x = p[0];
    m.y = p[1];
  }
  if (scale.Given()) m.scale = scale.Number();
  if (angle.Given()) m.angle = angle.Number();
  if (projection.Given()) m.projection = ScenePlane(projection);
}

// The related object's box is asked for inside the view's own; a loop of
// related objects is the module's to end.
void FillKEVView(const Node& n, QORKEVViewModel& m, References& r, const std::string&) {
  n.AllowOnly({"related"});
  if (n.Has("related")) r.Object(n["related"], m.related);
}

// A text hands its questions on to its view.
void FillElementView(const Node& n, QORElementViewModel& m, References& r, const std::string& id) {
  n.AllowOnly({"view"});
  // Of all the slots this is the one that adds an edge to the cycle check, and the one that uses
  // the object's id.
  if (n.Has("view")) r.Related(id, n["view"], m.view);
}

void FillBackground(const Node& n, QORViewBackgroundModel& m, References&, const std::string&) {
  n.AllowOnly({"low", "high"});
  m.low = Point(n["low"]);
  m.high = Point(n["high"]);
}

void FillAlias(const Node& n, QORAliasModel& m, References&, const std::string&) {
  n.AllowOnly({"alias", "setResult"});
  if (n.Has("alias")) m.alias = n["alias"].String();
  if (n.Has("setResult")) m.setResult = n["setResult"].Code();
}

// A value as the object keeps it: {"short": 1}, {"int": 7}, {"double": 0.5},
// {"string": "x"}, or {} for a property that holds no value.
CORBAAny AnyValue(const Node& n) {
  n.AllowOnly({"short", "int", "double", "string", "setResult"});
  std::vector<std::pair<std::string_view, Node>> members;
  // setResult sits beside the value but belongs to the property, and FillProperties reads it;
  // leaving it out here lets {"int": 7, "setResult": ...} count as one member.
  for (const auto& member : n.Members())
    if (member.first != "setResult") members.push_back(member);
  if (members.empty()) return CORBAAny();
  if (members.size() != 1) n.Fail("expected one of \"short\", \"int\", \"double\" or \"string\"");
  const auto& [type, value] = members.front();
  if (type == "short") {
    const int32_t v = value.Int();
    // The range is checked before the cast, which would otherwise change the number: 40000 is
    // refused as a short, though it fits an int.
    if (v < -32768 || v > 32767) value.Fail("integer out of 16-bit range");
    return CORBAAny(static_cast<short>(v));
  }
  if (type == "int") return CORBAAny(static_cast<int>(value.Int()));
  if (type == "double") return CORBAAny(value.Number());
  return CORBAAny(value.String());
}

void FillProperties(const Node& n, QORPropertyModel& m, References&, const std::string&) {
  // The member names are the property names and so free, which is why there is no AllowOnly here;
  // each value is checked by AnyValue.
  for (const auto& [name, value] : n.Members()) {
    m.values[std::string(name)] = AnyValue(value);
    if (value.Has("setResult")) m.setResults[std::string(name)] = value["setResult"].Code();
  }
}

void FillViewContext(const Node& n, QOR3DViewContextModel& m, References&, const std::string&) {
  n.AllowOnly({"value", "setResult"});
  if (n.Has("value")) m.value = n["value"].Number();
  if (n.Has("setResult")) m.setResult = n["setResult"].Code();
}

void FillContextSpecific(const Node& n, QORContextSpecificModel& m, References& r,
                         const std::string&) {
  n.AllowOnly({"baseView", "setupResult", "box", "boxResult", "plane", "planeResult",
               "reservedResult", "sheet", "drawing", "contextObject"});
  // emplace comes even for null, so {"baseView": null} is a base view given as a null handle, and
  // distinct from no baseView at all.
  if (n.Has("baseView")) r.Object(n["baseView"], m.baseView.emplace());
  if (n.Has("box")) m.box = SceneBox(n["box"]);
  if (n.Has("plane")) m.plane = ScenePlane(n["plane"]);
  // The element type is deduced from the first pair alone, so a member added to this list has to
  // be of the same type as the others.
  for (auto [key, object] :
       {std::pair{"sheet", &m.sheet}, {"drawing", &m.drawing}, {"contextObject", &m.contextObject}})
    if (n.Has(key)) r.Object(n[key], *object);
  for (auto [key, code] : {std::pair{"setupResult", &m.setupResult},
                           {"boxResult", &m.boxResult},
                           {"planeResult", &m.planeResult},
                           {"reservedResult", &m.reservedResult}})
    if (n.Has(key)) *code = n[key].Code();
}

void FillNamingContext(const Node& n, QORNamingContextModel& m, References& r, const std::string&) {
  n.AllowOnly({"members"});
  if (n.Has("members")) r.Objects(n["members"], m.members);
}

void FillAdaptedName(const Node& n, QORAdaptedViewNameModel& m, References&, const std::string&) {
  n.AllowOnly({"handled", "getResult", "setResult", "name", "second", "third"});
  if (n.Has("handled")) m.handled = n["handled"].Bool();
  if (n.Has("getResult")) m.getResult = n["getResult"].Code();
  if (n.Has("setResult")) m.setResult = n["setResult"].Code();
  for (auto [key, text] : {std::pair{"name", &m.name}, {"second", &m.second}, {"third", &m.third}})
    if (n.Has(key)) *text = n[key].String();
}

void FillViewsOfComponent(const Node& n, QORViewsOfComponentModel& m, References& r,
                          const std::string&) {
  n.AllowOnly({"allViews", "subViews", "mainView", "owningView", "additionalViews", "result"});
  // All five are written as lists of ids, even mainView and owningView.
  for (auto [key, list] : {std::pair{"allViews", &m.allViews},
                           {"subViews", &m.subViews},
                           {"mainView", &m.mainView},
                           {"owningView", &m.owningView},
                           {"additionalViews", &m.additionalViews}})
    if (n.Has(key)) r.Objects(n[key], *list);
  if (n.Has("result")) m.result = n["result"].Code();
}

void FillMasterView(const Node& n, QORMasterViewModel& m, References& r, const std::string&) {
  n.AllowOnly({"master"});
  if (n.Has("master")) r.Object(n["master"], m.master);
}

void FillCheckable(const Node& n, QORCheckableModel& m, References&, const std::string&) {
  n.AllowOnly({"checked"});
  if (n.Has("checked")) m.checked = n["checked"].Bool();
}

void FillReframeArea(const Node& n, QORReframeAreaModel& m, References&, const std::string&) {
  n.AllowOnly({"centre", "width", "height", "result"});
  if (n.Has("centre")) m.centre = Point2D(n["centre"]);
  if (n.Has("width")) m.width = n["width"].Number();
  if (n.Has("height")) m.height = n["height"].Number();
  if (n.Has("result")) m.result = n["result"].Code();
}

void FillPLMComponent(const Node& n, QORPLMComponentModel& m, References& r, const std::string&) {
  n.AllowOnly({"hasIdentificator", "attributes", "parents"});
  if (n.Has("hasIdentificator")) m.hasIdentificator = n["hasIdentificator"].Bool();
  if (n.Has("attributes"))
    for (const auto& [name, value] : n["attributes"].Members())
      m.attributes[std::string(name)] = value.String();
  if (n.Has("parents")) r.Objects(n["parents"], m.parents);
}

void FillPLMDocument(const Node& n, QORPLMDocumentModel& m, References&, const std::string&) {
  n.AllowOnly({"hasFile", "storedPath", "pathState", "resolvedPath"});
  if (n.Has("hasFile")) m.hasFile = n["hasFile"].Bool();
  if (n.Has("storedPath")) m.storedPath = n["storedPath"].String();
  if (n.Has("pathState")) m.pathState = n["pathState"].Int();
  if (n.Has("resolvedPath")) m.resolvedPath = n["resolvedPath"].String();
}

// The one place that ties a slot to its struct, its late types and its reader: a new slot needs a
// row here. A late type may appear in several rows; QORTPSText, for one, holds the element view
// and the naming context. The table is built at the first call and not changed after, so pointers
// to its rows and their indices stay good.
const std::vector<SlotRow>& SlotRows() {
  static const std::vector<SlotRow> rows = {
      Slot<QORTPSViewModel>({"QORTPSView"}, FillTPSView),
      Slot<QORTPSExtractionViewModel>({"QORTPSExtractionView"}, FillExtractionView),
      Slot<QORKEVSetModel>({"QORTPSSet"}, FillKEVSet),
      Slot<QORViewTextModel>({"QORTPSView", "QORTPSExtractionView"}, FillViewText),
      Slot<QORDrwViewModel>({"QORDrwView", "QORTPSView"}, FillDraftingView),
      Slot<QORKEVViewModel>({"QORTPSView"}, FillKEVView),
      Slot<QORElementViewModel>({"QORTPSText"}, FillElementView),
      Slot<QORViewBackgroundModel>({"QORTPSView"}, FillBackground),
      Slot<QORAliasModel>({"QORTPSView", "QORTPSExtractionView"}, FillAlias),
      Slot<QORPropertyModel>({"QORTPSView"}, FillProperties),
      Slot<QOR3DViewContextModel>({"QORTPSView"}, FillViewContext),
      Slot<QORContextSpecificModel>(
          {"QORDrwView", "QORTPSSet", kQORPLMPart, kQORPLMDocument, kQORPLMRequirement},
          FillContextSpecific),
      Slot<QORNamingContextModel>(
          std::vector<const char*>(std::begin(kLateTypes), std::end(kLateTypes)),
          FillNamingContext),
      Slot<QORAdaptedViewNameModel>({"QORTPSView", "QORTPSExtractionView"}, FillAdaptedName),
      Slot<QORViewsOfComponentModel>({"QORTPSSet", "QORTPSView"}, FillViewsOfComponent),
      Slot<QORMasterViewModel>({"QORTPSView"}, FillMasterView),
      Slot<QORCheckableModel>({"QORTPSView", "QORTPSExtractionView"}, FillCheckable),
      Slot<QORReframeAreaModel>({"QORTPSView", "QORTPSExtractionView"}, FillReframeArea),
      Slot<QORPLMComponentModel>({kQORPLMPart, kQORPLMDocument, kQORPLMRequirement},
                                 FillPLMComponent),
      Slot<QORPLMDocumentModel>({kQORPLMDocument}, FillPLMDocument),
  };
  return rows;
}

const SlotRow* FindSlotRow(std::string_view slot) {
  for (const SlotRow& row : SlotRows())
    if (slot == row.slot) return &row;
  return nullptr;
}

// The slot rows by the number of the key that names them in the scene:
// thousands of objects name the same few slots, each looked up once.
class SlotsByKey {
 public:
  // Returns the row for a slot, or null if there is none, and remembers either answer under the
  // key number. The name is looked at only the first time, so a number must stand for the same
  // name throughout, and one SlotsByKey serves one scene. Key 12 on an empty table grows it to 13
  // entries, all kUnknown, and then fills the last with the row's index.
  const SlotRow* Find(std::string_view slot, uint32_t key) {
    if (key >= _rows.size()) _rows.resize(key + 1, kUnknown);
    if (_rows[key] == kUnknown) {
      const SlotRow* row = FindSlotRow(slot);
      _rows[key] = row ? static_cast<int>(row - SlotRows().data()) : kNoRow;
    }
    return _rows[key] == kNoRow ? nullptr : &SlotRows()[static_cast<size_t>(_rows[key])];
  }

 private:
  static constexpr int kUnknown = -2, kNoRow = -1;
  std::vector<int> _rows;
};

bool HeldBy(const SlotRow& row, const std::string& lateType) {
  return std::find_if(row.lateTypes.begin(), row.lateTypes.end(), [&](std::string_view t) {
           return SameText(lateType, t);
         }) != row.lateTypes.end();
}

// Each slot of an object's data: known, of a kind its late type holds, read.
void ReadObject(const Scene& scene, const ObjectSpec& spec, References& references,
                SlotsByKey& slots, std::vector<SlotData>& read) {
  for (const auto& [slot, data] : scene.Data(spec).Members()) {
    const SlotRow* row = slots.Find(slot, data.KeyNumber());
    // This comes before HeldBy, which needs a row to look at, and keeps a name unknown everywhere
    // apart from one this late type does not hold.
    if (!row) data.Fail("unknown model data " + Quoted(std::string(slot)));
    if (!HeldBy(*row, spec.lateType))
      data.Fail("objects of late type " + spec.lateType + " hold no " + Quoted(std::string(slot)) +
                " data");
    read.push_back(row->read(data, references, spec.id));
  }
}

}  // namespace

bool IsLateType(const std::string& name) {
  for (const char* t : kLateTypes)
    if (name == t) return true;
  return false;
}

ModelSpec ReadModelData(Scene& scene) {
  ModelSpec model;
  References references(scene);
  SlotsByKey slots;
  model.firstSlot.reserve(scene.objects.size() + 1);
  for (const ObjectSpec& spec : scene.objects) {
    // Noted before the test for data, so that an object without any gets an empty range: objects
    // with 2, 0 and 1 slots give 0, 2, 2, and the entry after the loop adds 3.
    model.firstSlot.push_back(static_cast<uint32_t>(model.slots.size()));
    if (spec.data == SceneTape::kNone) continue;
    ReadObject(scene, spec, references, slots, model.slots);
    // The objects' data come in order: what lies before this one's end is done with.
    scene.values->ReleaseBefore(scene.values->End(spec.data));
  }
  // Object i's slots run from firstSlot[i] up to firstSlot[i + 1]; this entry ends the last
  // object's.
  model.firstSlot.push_back(static_cast<uint32_t>(model.slots.size()));
  // The references hold numbers and handle addresses and the edges their own strings, so Checked
  // needs nothing from the values.
  scene.ReleaseValues();
  model.references = references.Checked();
  return model;
}

}  // namespace kevhost
