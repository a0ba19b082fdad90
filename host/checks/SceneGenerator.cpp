/*
 * Draws one random scene as a JSON document from a seed and a size. The ids of the objects and
 * tooltip items are fixed first, because the environment, model data, links and requests pick
 * their references from those lists. Small value makers such as Coordinate and Code then feed the
 * makers of model data, arguments and environment, which Scene puts together. Each draw comes from
 * one random source, so the order of calls is part of the result: a draw added, dropped or moved
 * changes what a seed gives from there on.
 */
#include "SceneGenerator.h"

#include "Random.h"
#include "Requests.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace kevhost {
namespace {

// The late types, each with the word its ids begin with.
struct TypeRow {
  // The value of an object's `type` member.
  const char* type;
  // Holds no digit, so that the number after it is the only one in an id.
  const char* word;
};
// The rows stand in the order of TypeIndex, whose values index this table; a row moved or added
// here must be moved or added there too, or references would be drawn to the wrong types.
const TypeRow kTypes[] = {
    {"QORTPSView", "view"},         {"QORTPSExtractionView", "extraction"},
    {"QORTPSSet", "set"},           {"QORTPSText", "text"},
    {"QORDrwView", "drafting"},     {"QORPLMPart", "part"},
    {"QORPLMDocument", "document"}, {"QORPLMRequirement", "requirement"},
};
enum TypeIndex { kView, kExtraction, kSet, kText, kDrafting, kPart, kDocument, kRequirement };

// The interfaces an object may be denied: every one the platform defines.
const char* const kInterfaces[] = {
    "QORI3DMTooltipItem",
    "QORI3DMTooltipItemLink",
    "QORI3DMViewsOfComponent",
    "QORIAdpPLMIdentificator",
    "QORIAlias",
    "QORIBuildPath",
    "QORIDbsContextSpecific",
    "QORIDbsMasterViewObject",
    "QORIDbsViewText",
    "QORIDbsViewTextAccess",
    "QORIDbsViewsOfComponent",
    "QORIDft3DViewContext",
    "QORIDftCheckableObject",
    "QORIDftContextualMenuInfos",
    "QORIDftReframeAreaDefinition",
    "QORIDrawing",
    "QORIDrwEltInView",
    "QORIDrwViewEditProperties",
    "QORIInstance",
    "QORIKEVSet",
    "QORIKEVView",
    "QORIPLMComponent",
    "QORIPLMDmtDocument",
    "QORIPLMDmtFile",
    "QORIPLMOpen",
    "QORIProperty",
    "QORIReqEntity",
    "QORISheet",
    "QORITPSExtractionView",
    "QORITPSView",
    "QORIValue",
    "QORIView",
    "QORIViewNameOwner",
};

const char* const kCodes[] = {"S_OK",   "S_FALSE",       "E_NOTIMPL",   "E_NOINTERFACE",
                              "E_FAIL", "E_OUTOFMEMORY", "E_UNEXPECTED"};
// Codes as numbers: signed and unsigned forms, and values no name has.
const int64_t kCodeNumbers[] = {
    0, 1, 2, -1, 2147500037LL, -2147467259LL, 2147483647LL, -2147483647LL - 1, 4294967295LL};

// Texts: empty, plain, with spaces, beyond ASCII, with control codes,
// longer than a message quotes; none holds a digit, so none is an id.
const char* const kTexts[] = {"",
                              "Front view",
                              "front VIEW",
                              "Section A",
                              "Vue de c\xC3\xB4t\xC3\xA9",
                              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                              "tab\there",
                              "line\nbreak",
                              "a name longer than any message quotes, which cuts it at sixty-four "
                              "bytes and says how long it was",
                              "/plm/notes.pdf",
                              "/vault/notes.pdf"};

const char* const kWorkshops[] = {"QOR2DLMainWks", "QORLive3DMasterFilterWks", "QORDrwWks", ""};
const char* const kWorkbenches[] = {"QORDrwWkb", "QORLive3DMasterWkb", ""};
const char* const kVariables[] = {"OldKEVOverall", "QOR_KEV_EltInView", "KEVUnread"};
const char* const kVariableValues[] = {"1", "", "0", "yes"};
const char* const kHeaders[] = {"QORRequirementOpenWebViewerCmdHdr",
                                "QORRequirementEmbeddedWebBrowsingForReqCmd"};
const char* const kProperties[] = {"FrameTPSVisu", "Scale", "Name"};
// "3DPart" holds a digit, but in front, so it can't equal an id, which is a word followed by its
// number.
const char* const kUsages[] = {"3DPart", "Drawing", ""};

// Single precision's largest finite value, the edge of boxes and frames.
constexpr double kFloatMax = 3.4028234663852886e38;

// The state of one scene being drawn. It serves for a single call of Scene: MakeIds appends to the
// id lists without clearing them, so a second call would mix the ids of two scenes.
class Draw {
 public:
  // A size below 1 is taken as 1, which keeps the ranges from 1 to `_size` valid and gives the
  // scene at least one object and one request.
  Draw(uint64_t seed, int size) : _r(seed), _size(size < 1 ? 1 : size) {}

  Json Scene() {
    Json scene = Json::object();
    // Must come before anything that names an object: AnyObject picks from `_ids` and needs at
    // least one entry.
    MakeIds();
    if (!_r.OneIn(4)) scene["environment"] = Environment();
    if (_r.OneIn(3)) scene["sheet"] = {{"size", {Extent(), Extent()}}};
    Json objects = Json::array();
    for (size_t i = 0; i < _types.size(); ++i) objects.push_back(Object(i));
    scene["objects"] = std::move(objects);
    Json tooltips = Json::array();
    for (const std::string& id : _tooltips) tooltips.push_back(Tooltip(id));
    scene["tooltips"] = std::move(tooltips);
    Json requests = Json::array();
    // At least one request, so that a scene always asks something.
    const int count = _r.Between(1, _size);
    for (int i = 0; i < count; ++i) requests.push_back(Request());
    scene["requests"] = std::move(requests);
    return scene;
  }

 private:
  // One counter runs through objects and tooltip items, so no number comes twice in a scene: two
  // objects and a tooltip item may be view1, set2 and tip3.
  void MakeIds() {
    const int objects = _r.Between(1, _size);
    int number = 0;
    for (int i = 0; i < objects; ++i) {
      const size_t type = static_cast<size_t>(_r.Below(std::size(kTypes)));
      _types.push_back(type);
      _ids.push_back(kTypes[type].word + std::to_string(++number));
    }
    // Three tooltip items at most, and no more than `_size`: a size of 2 gives 0 to 2, a size of
    // 50 gives 0 to 3.
    const int tooltips = _r.Between(0, _size < 3 ? _size : 3);
    for (int i = 0; i < tooltips; ++i) _tooltips.push_back("tip" + std::to_string(++number));
  }

  // ---- Values ----

  // A coordinate: small fractions mostly, at times the edge of single
  // precision itself (never beyond it), a tiny value or a large one.
  double Coordinate() {
    switch (_r.Below(64)) {
      case 0:
      case 1:
        return 0;
      case 2:
        return -0.5;
      case 3:
        return 0.5;
      case 4:
        return _r.OneIn(2) ? kFloatMax : -kFloatMax;
      case 5:
        return _r.OneIn(2) ? 1e-30 : 1e6;
      default:
        // Eighths from -200 to 200, such as 13 / 8 = 1.625: binary fractions, which single
        // precision holds without rounding.
        return static_cast<double>(_r.Between(-1600, 1600)) / 8;
    }
  }
  // A sheet's side: positive, as the format wants it.
  double Extent() {
    // Otherwise 0.125 to 1000 in eighths; the range starts at 1, not 0, so that a side is never
    // zero.
    return _r.OneIn(16) ? kFloatMax : static_cast<double>(_r.Between(1, 8000)) / 8;
  }
  Json Point2() { return {Coordinate(), Coordinate()}; }
  Json Point3() { return {Coordinate(), Coordinate(), Coordinate()}; }
  Json Direction() {
    static const int kAxes[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {-1, 0, 0}};
    // One in four is a free point, of any length; the others are an axis, one reversed axis or the
    // zero vector.
    if (_r.OneIn(4)) return Point3();
    const int* a = kAxes[_r.Below(std::size(kAxes))];
    return {a[0], a[1], a[2]};
  }
  // `u` and `v` are drawn apart from each other, so they may be parallel, equal or zero: a plane
  // here need not span anything.
  Json Plane() { return {{"origin", Point3()}, {"u", Direction()}, {"v", Direction()}}; }
  Json Box() {
    if (_r.OneIn(5)) return nullptr;
    // The four values are not sorted, unlike those of a frame, so a box may be inverted or have no
    // area.
    return {Coordinate(), Coordinate(), Coordinate(), Coordinate()};
  }
  Json Code() {
    // Some entries are the same 32 bits written twice: 2147500037 - 4294967296 = -2147467259, and
    // 4294967295 is -1 in the same way.
    if (_r.OneIn(6)) return kCodeNumbers[_r.Below(std::size(kCodeNumbers))];
    // Success most of the time, as the platform answers.
    if (_r.OneIn(2)) return "S_OK";
    return kCodes[_r.Below(std::size(kCodes))];
  }
  Json Flag() {
    // Half the flags are JSON booleans, half are numbers; 255 stands in for a true value that is
    // not 1.
    if (_r.OneIn(2)) return _r.OneIn(2);
    return _r.OneIn(3) ? 255 : _r.Between(0, 2);
  }
  Json Text() { return kTexts[_r.Below(std::size(kTexts))]; }
  Json Number() {
    // Far beyond single precision though finite in double, so a conversion to float meets a value
    // it can't hold. The usual values are quarters from -20 to 20.
    if (_r.OneIn(8)) return _r.OneIn(2) ? 1e300 : -1e300;
    return static_cast<double>(_r.Between(-80, 80)) / 4;
  }

  // ---- Ids ----

  std::string AnyObject() { return _ids[_r.Below(_ids.size())]; }
  // An object of one of `types`, else any: most references name what the
  // format means them to, some name anything.
  std::string ObjectOf(const std::vector<TypeIndex>& types) {
    // Indexes into `_ids`, not ids, found through the parallel list `_types`.
    std::vector<size_t> fitting;
    for (size_t i = 0; i < _ids.size(); ++i)
      for (TypeIndex t : types)
        if (_types[i] == static_cast<size_t>(t)) fitting.push_back(i);
    // With no fitting object the fallback is the only choice, and the one-in-five draw is then not
    // taken. AnyObject may still hit a fitting object by chance.
    if (fitting.empty() || _r.OneIn(5)) return AnyObject();
    return _ids[_r.Pick(fitting)];
  }
  Json ObjectOrNull(std::initializer_list<TypeIndex> types) {
    if (_r.OneIn(5)) return nullptr;
    return ObjectOf(types);
  }
  // A list of 0 to 3 ids, with null entries when `nulls`.
  Json List(std::initializer_list<TypeIndex> types, bool nulls) {
    Json list = Json::array();
    // Entries are drawn apart from each other, so a list may name the same object twice.
    const int count = _r.Between(0, 3);
    for (int i = 0; i < count; ++i)
      list.push_back(nulls && _r.OneIn(5) ? Json(nullptr) : Json(ObjectOf(types)));
    return list;
  }
  // A text's view: anything but a text after it, so that no cycle of texts
  // (which the format refuses) is made.
  Json TextView(size_t self) {
    if (_r.OneIn(6)) return nullptr;
    const size_t other = static_cast<size_t>(_r.Below(_ids.size()));
    // Texts may only point backwards. With text1 and text2, text2 may name text1, while text1
    // drawing text2, or a text drawing itself, gets null.
    if (_types[other] == kText) return other < self ? Json(_ids[other]) : Json(nullptr);
    if (_r.OneIn(3)) return _ids[other];
    // ObjectOf falls back to any object, so what comes back may be a text after all and must pass
    // the same test again. In a scene of only text1 and text2, text1 may be handed text2 here; its
    // index 1 is not below 0, so null is given.
    const std::string view = ObjectOf({kView});
    // The search can't fail, as ObjectOf returns an entry of `_ids`, and ids are unique, so the
    // index found is that object's own.
    const size_t at = static_cast<size_t>(std::find(_ids.begin(), _ids.end(), view) - _ids.begin());
    return _types[at] == kText && at >= self ? Json(nullptr) : Json(view);
  }
  // A frame: each minimum below its maximum, as the format wants it; at the
  // edge, the whole of single precision.
  Json FrameSide() {
    const double low = Coordinate();
    // Only the two edge values pass this test. Added to the positive edge, a side of 1000 would be
    // lost in rounding and leave the maximum equal to the minimum, and the largest side would go
    // beyond single precision.
    if (low > 1e37 || low < -1e37) return {-kFloatMax, kFloatMax};
    // The largest side stays within single precision even for a low of 1e6: neighbouring doubles
    // at 3.4e38 lie more than 1e22 apart, so the sum rounds back to kFloatMax.
    return {low, low + Extent()};
  }
  Json Frame() {
    const Json x = FrameSide(), y = FrameSide();
    // Both of x come first, then both of y: lowest x, highest x, lowest y, highest y.
    return {x[0], x[1], y[0], y[1]};
  }

  // ---- Model data ----

  // Each member given at even odds: absent is a case of its own.
  template <class F>
  void Maybe(Json& into, const char* key, F value) {
    // `value` is a function and not a value, so that a member left out takes no further draws.
    if (_r.OneIn(2)) into[key] = value();
  }

  Json TPSView() {
    Json d = Json::object();
    // One in five has exactly the square from -0.5 to 0.5. Otherwise each corner comes or stays
    // away by itself, so one may stand without the other, and low may lie above high.
    if (_r.OneIn(5)) {
      d["low"] = {-0.5, -0.5};
      d["high"] = {0.5, 0.5};
    } else {
      Maybe(d, "low", [&] { return Point2(); });
      Maybe(d, "high", [&] { return Point2(); });
    }
    Maybe(d, "cornersResult", [&] { return Code(); });
    Maybe(d, "plane", [&] { return _r.OneIn(4) ? Json(nullptr) : Plane(); });
    Maybe(d, "planeResult", [&] { return Code(); });
    Maybe(d, "content", [&] {
      // Null, an empty list and a list with null entries are separate cases, besides the member
      // being absent. The result codes are drawn apart from it, so a failure may stand beside good
      // data.
      return _r.OneIn(6) ? Json(nullptr) : List({kText, kView, kPart}, true);
    });
    Maybe(d, "contentListResult", [&] { return Code(); });
    Maybe(d, "contentCountResult", [&] { return Code(); });
    return d;
  }
  Json ExtractionView() {
    Json d = Json::object();
    Maybe(d, "views", [&] { return _r.OneIn(6) ? Json(nullptr) : List({kView}, true); });
    Maybe(d, "viewCountResult", [&] { return Code(); });
    Maybe(d, "points", [&] {
      Json points = Json::array();
      const int count = _r.Between(0, 3);
      // Null entries stand between real points, so an index into the list may meet a missing one.
      for (int i = 0; i < count; ++i) points.push_back(_r.OneIn(5) ? Json(nullptr) : Point3());
      return points;
    });
    return d;
  }
  Json ViewText() {
    Json d = Json::object();
    Maybe(d, "hasViewText", [&] { return Code(); });
    Maybe(d, "shown", [&] { return _r.OneIn(2); });
    // Both corners or neither here, unlike TPSView, where one may come alone.
    if (_r.OneIn(2)) {
      d["low"] = Point2();
      d["high"] = Point2();
    }
    return d;
  }
  Json Placement() {
    Json d = Json::object();
    Maybe(d, "position", [&] { return Point2(); });
    // Zero is given on purpose one time in six, as Number alone would seldom draw it; Number may
    // also make the scale negative.
    Maybe(d, "scale", [&] { return _r.OneIn(6) ? Json(0) : Number(); });
    Maybe(d, "angle", [&] { return Number(); });
    Maybe(d, "projection", [&] { return Plane(); });
    return d;
  }
  Json PropertyValue() {
    Json v = Json::object();
    switch (_r.Below(5)) {
      case 0:
        // One in three is an end of the 16-bit range, the others are 0 to 2.
        v["short"] = _r.OneIn(3) ? (_r.OneIn(2) ? 32767 : -32768) : _r.Between(0, 2);
        break;
      case 1:
        v["int"] = _r.OneIn(3) ? 2147483647 : _r.Between(-2, 2);
        break;
      case 2:
        v["double"] = Number();
        break;
      case 3:
        v["string"] = Text();
        break;
      default:
        break;  // a property that holds no value
    }
    Maybe(v, "setResult", [&] { return Code(); });
    return v;
  }
  Json ContextSpecific() {
    Json d = Json::object();
    Maybe(d, "box", [&] { return Box(); });
    Maybe(d, "boxResult", [&] { return Code(); });
    Maybe(d, "plane", [&] { return Plane(); });
    Maybe(d, "planeResult", [&] { return Code(); });
    // The object holding this data is not ruled out, so a base view may be the object itself or
    // close a loop through others.
    Maybe(d, "baseView", [&] { return ObjectOrNull({kView, kDrafting}); });
    Maybe(d, "setupResult", [&] { return Code(); });
    Maybe(d, "reservedResult", [&] { return Code(); });
    for (const char* key : {"sheet", "drawing", "contextObject"})
      Maybe(d, key, [&] { return ObjectOrNull({kView, kDrafting, kSet}); });
    return d;
  }
  Json ViewsOfComponent() {
    Json d = Json::object();
    // Each of these is drawn as a list, `mainView` and `owningView` too, and may hold none,
    // several or null entries.
    for (const char* key : {"allViews", "subViews", "mainView", "owningView", "additionalViews"})
      Maybe(d, key, [&] { return List({kView, kExtraction}, true); });
    Maybe(d, "result", [&] { return Code(); });
    return d;
  }
  Json AdaptedName() {
    Json d = Json::object();
    Maybe(d, "handled", [&] { return _r.OneIn(2); });
    Maybe(d, "getResult", [&] { return Code(); });
    Maybe(d, "setResult", [&] { return Code(); });
    for (const char* key : {"name", "second", "third"}) Maybe(d, key, [&] { return Text(); });
    return d;
  }
  Json ReframeArea() {
    Json d = Json::object();
    Maybe(d, "centre", [&] { return Point2(); });
    Maybe(d, "width", [&] { return Number(); });
    Maybe(d, "height", [&] { return Number(); });
    Maybe(d, "result", [&] { return Code(); });
    return d;
  }
  Json PLMComponent() {
    Json d = Json::object();
    Maybe(d, "hasIdentificator", [&] { return !_r.OneIn(3); });
    Maybe(d, "attributes", [&] {
      Json a = Json::object();
      // An empty `attributes` object remains when the usage is left out, which is a different case
      // from no `attributes` at all.
      if (!_r.OneIn(4)) a["V_usage"] = kUsages[_r.Below(std::size(kUsages))];
      return a;
    });
    Maybe(d, "parents", [&] {
      Json list = Json::array();
      const int count = _r.Between(0, 3);
      // No nulls here, but the component itself may be drawn, so chains of parents may loop.
      for (int i = 0; i < count; ++i) list.push_back(ObjectOf({kPart, kDocument, kRequirement}));
      return list;
    });
    return d;
  }
  Json PLMDocument() {
    Json d = Json::object();
    Maybe(d, "hasFile", [&] { return !_r.OneIn(3); });
    Maybe(d, "storedPath", [&] { return Text(); });
    Maybe(d, "pathState", [&] { return _r.Between(-1, 2); });
    Maybe(d, "resolvedPath", [&] { return Text(); });
    return d;
  }

  // The kinds of model data, each with the late types that hold it.
  Json Data(size_t self) {
    const size_t type = _types[self];
    Json d = Json::object();
    // Even odds for an object of a listed type, and no draw for another. A view thus gets about
    // half of the kinds open to it, in changing combinations.
    const auto holds = [&](std::initializer_list<TypeIndex> types) {
      for (TypeIndex t : types)
        if (type == static_cast<size_t>(t)) return _r.OneIn(2);
      return false;
    };
    if (holds({kView})) d["QORITPSView"] = TPSView();
    if (holds({kExtraction})) d["QORITPSExtractionView"] = ExtractionView();
    if (holds({kSet})) d["QORIKEVSet"] = {{"upgradable", _r.OneIn(2)}};
    if (holds({kView, kExtraction})) d["QORIDbsViewTextAccess"] = ViewText();
    if (holds({kDrafting, kView})) d["QORIView"] = Placement();
    if (holds({kView})) d["QORIKEVView"] = {{"related", ObjectOrNull({kView, kDrafting, kSet})}};
    if (holds({kText})) d["QORIDrwEltInView"] = {{"view", TextView(self)}};
    if (holds({kView})) d["QORDbuViewBoxTools"] = {{"low", Point3()}, {"high", Point3()}};
    if (holds({kView, kExtraction})) {
      Json alias = Json::object();
      Maybe(alias, "alias", [&] { return Text(); });
      Maybe(alias, "setResult", [&] { return Code(); });
      d["QORIAlias"] = std::move(alias);
    }
    if (holds({kView})) {
      Json properties = Json::object();
      for (const char* name : kProperties) Maybe(properties, name, [&] { return PropertyValue(); });
      d["QORIProperty"] = std::move(properties);
    }
    if (holds({kView})) {
      Json context = Json::object();
      Maybe(context, "value", [&] { return Number(); });
      Maybe(context, "setResult", [&] { return Code(); });
      d["QORIDft3DViewContext"] = std::move(context);
    }
    if (holds({kDrafting, kSet, kPart, kDocument, kRequirement}))
      d["QORIDbsContextSpecific"] = ContextSpecific();
    // Open to every type, at one in six, and without null entries.
    if (_r.OneIn(6)) d["QORNamingContext"] = {{"members", List({kView, kExtraction}, false)}};
    if (holds({kView, kExtraction})) d["QORViewEditPropertiesAdapt"] = AdaptedName();
    if (holds({kSet, kView})) d["QORI3DMViewsOfComponent"] = ViewsOfComponent();
    if (holds({kView})) d["QORMasterView"] = {{"master", ObjectOrNull({kView, kExtraction})}};
    if (holds({kView, kExtraction})) d["QORIDftCheckableObject"] = {{"checked", _r.OneIn(2)}};
    if (holds({kView, kExtraction})) d["QORIDftReframeAreaDefinition"] = ReframeArea();
    if (holds({kPart, kDocument, kRequirement})) d["QORIPLMComponent"] = PLMComponent();
    if (holds({kDocument})) d["QORIPLMDmtDocument"] = PLMDocument();
    return d;
  }

  // Object `i` of the id lists. Its id and type are always given; the denied interfaces, frame and
  // data each may be missing.
  Json Object(size_t i) {
    Json o = {{"id", _ids[i]}, {"type", kTypes[_types[i]].type}};
    if (_r.OneIn(4)) {
      Json lacks = Json::array();
      const int count = _r.Between(1, 3);
      for (int k = 0; k < count; ++k) {
        const char* name = kInterfaces[_r.Below(std::size(kInterfaces))];
        // A name drawn twice is entered once, so three draws may leave one or two names. The first
        // draw always enters, so the list is never empty.
        if (std::find(lacks.begin(), lacks.end(), name) == lacks.end()) lacks.push_back(name);
      }
      o["lacks"] = std::move(lacks);
    }
    if ((_types[i] == kView || _types[i] == kDrafting) && _r.OneIn(3)) o["frame"] = Frame();
    // One in five has no `data` at all; Data may also return an empty object when no kind is
    // drawn.
    if (!_r.OneIn(5)) o["data"] = Data(i);
    return o;
  }

  // The kind decides which late type the link should have, though ObjectOrNull may still give null
  // or an object of another type.
  Json Tooltip(const std::string& id) {
    static const char* const kKinds[] = {"document", "component", "requirement"};
    const size_t kind = static_cast<size_t>(_r.Below(3));
    Json t = {{"id", id}, {"kind", kKinds[kind]}};
    for (const char* key : {"title", "comment", "linkText"}) Maybe(t, key, [&] { return Text(); });
    if (!_r.OneIn(4)) {
      // Follows the order of kKinds: 0 is a document, 1 a component, which links a part, and 2 a
      // requirement.
      const TypeIndex linked = kind == 0 ? kDocument : kind == 1 ? kPart : kRequirement;
      t["link"] = ObjectOrNull({linked});
    }
    return t;
  }

  // Each entry is present at even odds, so that unset, empty and filled are all drawn, for groups
  // such as `variables` as well as for the names in them.
  Json Environment() {
    Json e = Json::object();
    Maybe(e, "variables", [&] {
      Json v = Json::object();
      for (const char* name : kVariables)
        Maybe(v, name, [&] { return kVariableValues[_r.Below(std::size(kVariableValues))]; });
      return v;
    });
    Maybe(e, "workshop", [&] { return kWorkshops[_r.Below(std::size(kWorkshops))]; });
    Maybe(e, "workbench", [&] { return kWorkbenches[_r.Below(std::size(kWorkbenches))]; });
    Maybe(e, "settings", [&] {
      Json settings = Json::object();
      Maybe(settings, "QORTPSEditor", [&] {
        Json editor = Json::object();
        Maybe(editor, "PreventRootUpgrade", [&] {
          // One in four is a list of two numbers, such as [2, 1], where the others are a single
          // number from 0 to 2.
          return _r.OneIn(4) ? Json::array({_r.Between(0, 2), 1}) : Json(_r.Between(0, 2));
        });
        return editor;
      });
      Maybe(settings, "QOROtherRepository", [&] { return Json{{"Value", 1}}; });
      return settings;
    });
    Maybe(e, "editor", [&] { return _r.OneIn(2); });
    // Of any type, unlike the selection, which mostly holds views and sets.
    Maybe(e, "activeObject", [&] { return AnyObject(); });
    Maybe(e, "selection", [&] { return List({kView, kSet}, false); });
    Maybe(e, "headers", [&] {
      Json h = Json::object();
      for (const char* name : kHeaders) Maybe(h, name, [&] { return AnyObject(); });
      return h;
    });
    Maybe(e, "openService", [&] { return !_r.OneIn(4); });
    Maybe(e, "openObjectsResult", [&] { return Code(); });
    return e;
  }

  // ---- Requests ----

  static bool OfTooltips(const std::string& interface) {
    // Looks at position 0 only, so it asks whether the name begins so; this takes in
    // QORI3DMTooltipItemLink as well.
    return interface.rfind("QORI3DMTooltipItem", 0) == 0;
  }
  // The late types whose objects answer an interface of the request table
  // (tooltip items answer theirs).
  static std::vector<TypeIndex> Answering(const std::string& interface) {
    if (interface == "QORIDbsMasterViewObject") return {kView};
    if (interface == "QORIDrwViewEditProperties") return {kView, kExtraction};
    if (interface == "QORIDbsContextSpecific") return {kView, kExtraction, kText, kDrafting};
    // Stands for every interface not named above. RequestObject also gets this for a tooltip
    // interface, where it yields objects that do not answer.
    return {kView, kExtraction, kSet};
  }
  // Whether something of the scene answers the interface.
  bool Answered(const std::string& interface) const {
    // Tooltip interfaces are judged by the tooltip items alone, the others by the types of the
    // objects.
    if (OfTooltips(interface)) return !_tooltips.empty();
    for (size_t type : _types)
      for (TypeIndex t : Answering(interface))
        if (type == static_cast<size_t>(t)) return true;
    return false;
  }
  // Picks whom to ask, with misses on purpose: a tooltip interface goes to an object one time in
  // six, or whenever there is no tooltip item, and another interface goes to a tooltip item one
  // time in twelve where there is one.
  std::string RequestObject(const std::string& interface) {
    const bool tooltipInterface = OfTooltips(interface);
    if (tooltipInterface && !_tooltips.empty() && !_r.OneIn(6)) return _r.Pick(_tooltips);
    if (!tooltipInterface && !_tooltips.empty() && _r.OneIn(12)) return _r.Pick(_tooltips);
    return ObjectOf(Answering(interface));
  }

  // The argument's name decides the kind of value. The operation matters only for `value`, which
  // is a flag for GetAttributeFlag and a number elsewhere; names not listed get a flag.
  Json Argument(const std::string& operation, const std::string& name) {
    if (name == "views") return List({kView, kExtraction}, true);
    if (name == "option") return _r.Between(-1, 2);
    if (name == "master") return ObjectOrNull({kView});
    if (name == "baseView") return ObjectOrNull({kView, kDrafting});
    if (name == "flags") {
      static const int kFlags[] = {0, 1, 2, 3, 0x10, 0x11, 0x13, 0xFF, -1};
      return kFlags[_r.Below(std::size(kFlags))];
    }
    if (name == "path") return List({kSet, kView, kExtraction}, false);
    if (name == "box") return Box();
    if (name == "plane") return Plane();
    if (name == "name" || name == "second" || name == "third") return Text();
    if (name == "value" && operation != "GetAttributeFlag") return Number();
    return Flag();
  }

  // Draws an interface, one of its operations, an object to ask and some of the arguments, all
  // from the request table.
  Json Request() {
    const std::vector<const RequestRow*> rows = AllRequestRows();
    // An interface first, then one of its operations: each interface is
    // drawn as often, however many operations it has.
    std::vector<std::string> interfaces;
    // Kept in the order of the table, so that the same seed picks the same interface.
    for (const RequestRow* row : rows)
      if (std::find(interfaces.begin(), interfaces.end(), row->name->interface) == interfaces.end())
        interfaces.push_back(row->name->interface);
    // One that something of the scene answers, mostly: a few tries.
    std::string interface = _r.Pick(interfaces);
    // After three more tries the last one stands, answered or not. A scene of only part1 answers
    // none, so it always ends so; if half the interfaces were answered, about one request in
    // sixteen would still ask another.
    for (int tries = 0; tries < 3 && !Answered(interface); ++tries) interface = _r.Pick(interfaces);
    std::vector<const RequestRow*> own;
    for (const RequestRow* row : rows)
      if (row->name->interface == interface) own.push_back(row);
    // There is always a row to pick, since the interface was itself taken from the rows.
    const RequestRow& row = *_r.Pick(own);
    Json request = {{"object", RequestObject(interface)},
                    {"interface", interface},
                    {"operation", row.name->operation}};
    Json args = Json::object();
    // Each argument may be left out by itself, so requests with some or all arguments missing are
    // drawn too.
    for (const ArgSpec& arg : row.args)
      Maybe(args, arg.name, [&] { return Argument(row.name->operation, arg.name); });
    // With no argument drawn, the request has no `args` member rather than an empty one.
    if (!args.empty()) request["args"] = std::move(args);
    return request;
  }

  Random _r;
  int _size;
  // Parallel to `_ids`: entry i is the TypeIndex of the object named `_ids[i]`. Both are filled by
  // MakeIds and only read afterwards.
  std::vector<size_t> _types;
  std::vector<std::string> _ids, _tooltips;
};

}  // namespace

// A new Draw for each call, so nothing carries over from one scene to the next.
Json GenerateScene(uint64_t seed, int size) { return Draw(seed, size).Scene(); }

}  // namespace kevhost
