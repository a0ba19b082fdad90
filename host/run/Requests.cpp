#include "Requests.h"

#include "ModelData.h"
#include "QORStandIn.h"
#include "Quoting.h"
#include "World.h"

#include "QORDrwCoordConverter.h"
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"
#include "QORPathElement.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace kevhost {

namespace {
unsigned char ByteOf(const Node& n);
}  // namespace

// A request's checked arguments; an absent one reads as its default.
class Args {
 public:
  Args(std::optional<Node> node, const World& world) : _node(std::move(node)), _world(world) {}

  int32_t Int(const char* name, int32_t fallback) const {
    const std::optional<Node> n = Find(name);
    return n ? n->Int() : fallback;
  }
  bool Bool(const char* name, bool fallback) const {
    const std::optional<Node> n = Find(name);
    return n ? n->Bool() : fallback;
  }
  unsigned char Byte(const char* name) const {
    const std::optional<Node> n = Find(name);
    return n ? ByteOf(*n) : 0;
  }
  double Number(const char* name, double fallback) const {
    const std::optional<Node> n = Find(name);
    return n ? n->Number() : fallback;
  }
  std::string String(const char* name) const {
    const std::optional<Node> n = Find(name);
    return n ? n->String() : "";
  }
  // null or absent: the empty box.
  QOR2DBoundingBox Box(const char* name) const {
    const std::optional<Node> n = Find(name);
    return n ? SceneBox(*n) : QOR2DBoundingBox();
  }
  QORMathPlane Plane(const char* name) const {
    const std::optional<Node> n = Find(name);
    return n ? ScenePlane(*n) : QORMathPlane();
  }
  QORBaseUnknown* Object(const char* name) const {
    const std::optional<Node> n = Find(name);
    return n && !n->IsNull() ? _world.Find(n->Text()) : nullptr;
  }
  bool Given(const char* name) const { return Find(name).has_value(); }
  std::vector<QORBaseUnknown*> Objects(const char* name) const {
    std::vector<QORBaseUnknown*> objects;
    if (const std::optional<Node> n = Find(name)) {
      const ElementRange elements = n->Elements();
      objects.reserve(elements.size());
      for (const Node& e : elements)
        objects.push_back(e.IsNull() ? nullptr : _world.Find(e.Text()));
    }
    return objects;
  }
  const World& world() const { return _world; }

 private:
  // The argument of this name, when given: looked up once for each read.
  std::optional<Node> Find(const char* name) const {
    if (!_node || !_node->IsObject()) return std::nullopt;
    const Node n = (*_node)[name];
    return n.Given() ? std::optional<Node>(n) : std::nullopt;
  }
  std::optional<Node> _node;
  const World& _world;
};

namespace {

unsigned char ByteOf(const Node& n) {
  if (n.IsBool()) return n.Bool() ? 1 : 0;
  const int32_t value = n.Int();
  if (value < 0 || value > 255)
    n.Fail("expected 0 to 255 (an unsigned char), found " + std::to_string(value));
  return static_cast<unsigned char>(value);
}

// ---- Arguments ------------------------------------------------------------

// How each kind of argument is checked. Byte: an unsigned char, 0 to 255
// (true and false read as 1 and 0). Objects: ids; Handles: ids or null, as
// a list of handles may hold.
namespace Arg {

void Int(const Node& n, const IsObject&) { n.Int(); }
void Byte(const Node& n, const IsObject&) { ByteOf(n); }
void Number(const Node& n, const IsObject&) { n.Number(); }
void String(const Node& n, const IsObject&) { n.String(); }
void Box(const Node& n, const IsObject&) { SceneBox(n); }
void Plane(const Node& n, const IsObject&) { ScenePlane(n); }

// An id of the scene's objects, or null for none.
void Object(const Node& n, const IsObject& isObject) {
  if (!n.IsNull() && !isObject(n.Name()))
    n.Fail("no object " + Quoted(n.String()) + " in the scene");
}
void Objects(const Node& n, const IsObject& isObject) {
  for (const Node& e : n.Elements()) {
    if (e.IsNull()) e.Name();  // refused: a path holds no null
    Object(e, isObject);
  }
}
void Handles(const Node& n, const IsObject& isObject) {
  for (const Node& e : n.Elements()) Object(e, isObject);
}

}  // namespace Arg

// ---- Out values ---------------------------------------------------------

// The out values are built where they stay: arrays at their size, objects
// member by member, with no list of temporaries to copy from first.

// An out value put after those put before it. A row puts each of its keys once.
void Put(Answer& answer, const char* key, Json value) {
  answer.out.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

Json NumbersJson(std::initializer_list<Json> numbers) {
  Json json(Json::value_t::array);
  Json::array_t& array = json.get_ref<Json::array_t&>();
  array.reserve(numbers.size());
  for (const Json& n : numbers) array.push_back(n);
  return json;
}

// A box is in single precision, as the platform holds it.
Json BoxJson(const QOR2DBoundingBox& box) {
  if (box.IsEmpty()) return nullptr;
  return NumbersJson({SingleJson(box.GetXMin()), SingleJson(box.GetXMax()),
                      SingleJson(box.GetYMin()), SingleJson(box.GetYMax())});
}

Json PointJson(const QORMathPoint& p) { return NumbersJson({p.GetX(), p.GetY(), p.GetZ()}); }
Json VectorJson(const QORMathVector& v) { return NumbersJson({v.GetX(), v.GetY(), v.GetZ()}); }

Json PlaneJson(const QORMathPlane& plane) {
  Json json(Json::value_t::object);
  Json::object_t& members = json.get_ref<Json::object_t&>();
  members.reserve(3);
  members.emplace_back("origin", PointJson(plane.GetOrigin()));
  members.emplace_back("u", VectorJson(plane.GetFirstDirection()));
  members.emplace_back("v", VectorJson(plane.GetSecondDirection()));
  return json;
}

Json HandleJson(const World& world, QORBaseUnknown* object) {
  return object ? Json(world.IdOf(object)) : Json(nullptr);
}

Json ViewsJson(const World& world, QORListValQORBaseUnknown_var& views) {
  Json json(Json::value_t::array);
  Json::array_t& ids = json.get_ref<Json::array_t&>();
  ids.reserve(static_cast<size_t>(views.Size()));
  for (int i = 1; i <= views.Size(); ++i) ids.push_back(HandleJson(world, views[i]));
  return json;
}

QORListValQORBaseUnknown_var ViewList(const Args& a) {
  QORListValQORBaseUnknown_var views;
  for (QORBaseUnknown* object : a.Objects("views")) views.Append(object);
  return views;
}

// ---- Rows -----------------------------------------------------------------

template <class I>
using Call = std::function<void(I&, const Args&, Answer&)>;

// A row of interface I, named as the platform names it.
template <class I>
RequestRow Row(const char* operation, std::vector<ArgSpec> args, Call<I> call) {
  return {&NamedOperation(QORStandIn::InterfaceName(I::InterfaceId()), operation), std::move(args),
          [call](QORBaseUnknown* object, const Args& a, Answer& answer) {
            QORTypedVar<I> handle(object);
            if (!handle) {
              answer.code = E_NOINTERFACE;
              answer.out = nullptr;
              return;
            }
            call(*handle, a, answer);
          }};
}

// An operation with no argument that answers a result code.
template <class I>
RequestRow CodeRow(const char* operation, HRESULT (I::*op)()) {
  return Row<I>(operation, {},
                [op](I& i, const Args&, Answer& answer) { answer.code = (i.*op)(); });
}

// An operation with no argument that answers a flag instead of a code.
template <class I>
RequestRow FlagRow(const char* operation, unsigned char (I::*op)(), const char* out) {
  return Row<I>(operation, {}, [op, out](I& i, const Args&, Answer& answer) {
    Put(answer, out, static_cast<int>((i.*op)()));
  });
}

// The five view lists; the drafting side passes an option to two of them.
template <class I, class Op>
RequestRow ViewsRow(const char* operation, Op op) {
  return Row<I>(operation, {{"views", Arg::Handles}, {"option", Arg::Int}},
                [op](I& i, const Args& a, Answer& answer) {
                  QORListValQORBaseUnknown_var views = ViewList(a);
                  answer.code = op(i, views, a.Int("option", 0));
                  Put(answer, "views", ViewsJson(a.world(), views));
                });
}

// The drafting side's interface takes an option where the markup side's does not.
template <class I>
void AddViewsRows(std::vector<RequestRow>& rows) {
  using List = QORListValQORBaseUnknown_var;
  constexpr bool kWithOption = std::is_same_v<I, QORIDbsViewsOfComponent>;
#define QOR_VIEWS_LIST(name) \
  rows.push_back(ViewsRow<I>(#name, [](I& i, List& v, int) { return i.name(v); }));
#define QOR_VIEWS_LIST_WITH_OPTION(name)                                             \
  rows.push_back(ViewsRow<I>(#name, [](I& i, List& v, [[maybe_unused]] int option) { \
    if constexpr (kWithOption)                                                       \
      return i.name(v, option);                                                      \
    else                                                                             \
      return i.name(v);                                                              \
  }));
#include "QORViewsOfComponentOperations.def"
}

void AddMasterViewRows(std::vector<RequestRow>& rows) {
  rows.push_back(
      Row<QORIDbsMasterViewObject>("GetMasterViewObject", {{"master", Arg::Object}},
                                   [](QORIDbsMasterViewObject& i, const Args& a, Answer& answer) {
                                     QORBaseUnknown_var master(a.Object("master"));
                                     answer.code = i.GetMasterViewObject(master);
                                     Put(answer, "master", HandleJson(a.world(), master));
                                   }));
}

void AddContextSpecificRows(std::vector<RequestRow>& rows) {
  using I = QORIDbsContextSpecific;
  // The converter as the caller hands it: new, or already set to a base view (null: none).
  rows.push_back(Row<I>(
      "SetupCoordConverter", {{"baseView", Arg::Object}}, [](I& i, const Args& a, Answer& answer) {
        QORDrwCoordConverter converter;
        if (a.Given("baseView")) converter.ModifyBaseView(QORIView_var(a.Object("baseView")));
        answer.code = i.SetupCoordConverter(converter);
        Put(answer, "baseView", HandleJson(a.world(), converter.GetBaseView().get()));
      }));
  rows.push_back(Row<I>("GetSheet", {}, [](I& i, const Args& a, Answer& answer) {
    Put(answer, "sheet", HandleJson(a.world(), i.GetSheet().get()));
  }));
  rows.push_back(Row<I>("GetDrawing", {}, [](I& i, const Args& a, Answer& answer) {
    Put(answer, "drawing", HandleJson(a.world(), i.GetDrawing().get()));
  }));
  RequestRow viewBox =
      Row<I>("ComputeViewBox", {{"flags", Arg::Int}, {"path", Arg::Objects}, {"box", Arg::Box}},
             [](I& i, const Args& a, Answer& answer) {
               QORPathElement path;
               for (QORBaseUnknown* object : a.Objects("path")) path.AddChild(object);
               QOR2DBoundingBox box = a.Box("box");
               answer.code = i.ComputeViewBox(a.Int("flags", 1), path, box);
               Put(answer, "box", BoxJson(box));
             });
  viewBox.singleOut = "box";
  rows.push_back(std::move(viewBox));
  rows.push_back(
      Row<I>("GetViewPlane", {{"plane", Arg::Plane}}, [](I& i, const Args& a, Answer& answer) {
        QORMathPlane plane = a.Plane("plane");
        answer.code = i.GetViewPlane(plane);
        Put(answer, "plane", PlaneJson(plane));
      }));
  rows.push_back(CodeRow<I>("ReservedOperation", &I::ReservedOperation));
  rows.push_back(Row<I>("GetContextObject", {}, [](I& i, const Args& a, Answer& answer) {
    Put(answer, "object", HandleJson(a.world(), i.GetContextObject().get()));
  }));
}

void AddContextualMenuRows(std::vector<RequestRow>& rows) {
  using I = QORIDftContextualMenuInfos;
  // A row for each command with no parameter; the two that fill a value below.
#define QOR_MENU_ASK(name, answer) rows.push_back(CodeRow<I>(#name, &I::name));
#include "QORDftContextualMenuCommands.def"
  rows.push_back(Row<I>("AllowViewLinkPositioning", {}, [](I& i, const Args&, Answer& answer) {
    QORDftViewLinkPositioningInfos* infos = nullptr;
    answer.code = i.AllowViewLinkPositioning(infos);
    Put(answer, "infos", infos != nullptr);
  }));
  rows.push_back(Row<I>("AllowHideShowIn3D", {{"allowed", Arg::Byte}},
                        [](I& i, const Args& a, Answer& answer) {
                          unsigned char allowed = a.Byte("allowed");
                          answer.code = i.AllowHideShowIn3D(allowed);
                          Put(answer, "allowed", static_cast<int>(allowed));
                        }));
}

void AddViewEditPropertiesRows(std::vector<RequestRow>& rows) {
  using I = QORIDrwViewEditProperties;
  rows.push_back(FlagRow<I>("IsValid", &I::IsValid, "valid"));
  rows.push_back(FlagRow<I>("WithAngleScaleRatioFrame", &I::WithAngleScaleRatioFrame, "with"));
  rows.push_back(FlagRow<I>("WithAttributesFrame", &I::WithAttributesFrame, "with"));
#define QOR_VIEW_EDIT_RESERVED(name) rows.push_back(CodeRow<I>(#name, &I::name));
#include "QORViewEditPropertiesOperations.def"
  rows.push_back(
      Row<I>("GetContextValue", {{"value", Arg::Number}}, [](I& i, const Args& a, Answer& answer) {
        double value = a.Number("value", 0);
        answer.code = i.GetContextValue(value);
        Put(answer, "value", value);
      }));
  rows.push_back(
      Row<I>("SetContextValue", {{"value", Arg::Number}}, [](I& i, const Args& a, Answer& answer) {
        const double value = a.Number("value", 0);
        answer.code = i.SetContextValue(value);
      }));
  const std::vector<ArgSpec> visibility = {{"visible", Arg::Byte}, {"available", Arg::Byte}};
  rows.push_back(Row<I>("GetFrameVisibility", visibility, [](I& i, const Args& a, Answer& answer) {
    unsigned char visible = a.Byte("visible"), available = a.Byte("available");
    answer.code = i.GetFrameVisibility(visible, available);
    Put(answer, "visible", static_cast<int>(visible));
    Put(answer, "available", static_cast<int>(available));
  }));
  rows.push_back(Row<I>("SetFrameVisibility", {{"visible", Arg::Byte}},
                        [](I& i, const Args& a, Answer& answer) {
                          answer.code = i.SetFrameVisibility(a.Byte("visible"));
                        }));
  const std::vector<ArgSpec> flag = {{"value", Arg::Byte}, {"available", Arg::Byte}};
  rows.push_back(Row<I>("GetAttributeFlag", flag, [](I& i, const Args& a, Answer& answer) {
    unsigned char value = a.Byte("value"), available = a.Byte("available");
    answer.code = i.GetAttributeFlag(value, available);
    Put(answer, "value", static_cast<int>(value));
    Put(answer, "available", static_cast<int>(available));
  }));
  const std::vector<ArgSpec> names = {
      {"name", Arg::String}, {"second", Arg::String}, {"third", Arg::String}};
  std::vector<ArgSpec> namesHandled = names;
  namesHandled.push_back({"handled", Arg::Byte});
  rows.push_back(Row<I>("GetViewNameForKBX", namesHandled, [](I& i, const Args& a, Answer& answer) {
    QORUnicodeString first(a.String("name")), second(a.String("second")), third(a.String("third"));
    unsigned char handled = a.Byte("handled");
    answer.code = i.GetViewNameForKBX(first, second, third, handled);
    Put(answer, "name", first.ConvertToUTF8());
    Put(answer, "second", second.ConvertToUTF8());
    Put(answer, "third", third.ConvertToUTF8());
    Put(answer, "handled", static_cast<int>(handled));
  }));
  rows.push_back(Row<I>("SetViewNameForKBX", names, [](I& i, const Args& a, Answer& answer) {
    answer.code = i.SetViewNameForKBX(a.String("name"), a.String("second"), a.String("third"));
  }));
}

void AddTooltipRows(std::vector<RequestRow>& rows) {
  using T = QORI3DMTooltipItem;
  using L = QORI3DMTooltipItemLink;
  rows.push_back(Row<T>("GetTitle", {}, [](T& i, const Args&, Answer& answer) {
    QORUnicodeString text;
    answer.code = i.GetTitle(text);
    Put(answer, "title", text.ConvertToUTF8());
  }));
  rows.push_back(Row<T>("GetComment", {}, [](T& i, const Args&, Answer& answer) {
    QORUnicodeString text;
    answer.code = i.GetComment(text);
    Put(answer, "comment", text.ConvertToUTF8());
  }));
  rows.push_back(FlagRow<L>("IsLinkSelectable", &L::IsLinkSelectable, "selectable"));
  rows.push_back(CodeRow<L>("OpenLink", &L::OpenLink));
  rows.push_back(Row<L>("GetLinkText", {}, [](L& i, const Args&, Answer& answer) {
    QORUnicodeString text;
    answer.code = i.GetLinkText(text);
    Put(answer, "text", text.ConvertToUTF8());
  }));
}

const std::vector<RequestRow>& Rows() {
  static const std::vector<RequestRow> rows = [] {
    std::vector<RequestRow> r;
    AddViewsRows<QORIDbsViewsOfComponent>(r);
    AddViewsRows<QORI3DMViewsOfComponent>(r);
    AddMasterViewRows(r);
    AddContextSpecificRows(r);
    AddContextualMenuRows(r);
    AddViewEditPropertiesRows(r);
    AddTooltipRows(r);
    return r;
  }();
  return rows;
}

}  // namespace

namespace {

// The rows by interface, each interface's in table order: every request of a
// scene looks its row up.
const std::unordered_map<std::string_view, std::vector<const RequestRow*>>& RowsByInterface() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<const RequestRow*>> rows;
    for (const RequestRow& row : Rows()) rows[row.name->interface].push_back(&row);
    return rows;
  }();
  return index;
}

}  // namespace

bool HasRequestInterface(std::string_view interface) {
  return RowsByInterface().count(interface) > 0;
}

std::string RequestInterfaceNames() {
  std::vector<std::string_view> names;
  for (const RequestRow& row : Rows())
    if (std::find(names.begin(), names.end(), row.name->interface) == names.end())
      names.push_back(row.name->interface);
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return text;
}

const RequestRow* FindRequestRow(std::string_view interface, std::string_view operation) {
  const auto rows = RowsByInterface().find(interface);
  if (rows != RowsByInterface().end())
    for (const RequestRow* row : rows->second)
      if (row->name->operation == operation) return row;
  return nullptr;
}

void CheckRequestArgs(const RequestRow& row, const Node& args, const IsObject& isObject) {
  for (const auto& [name, value] : args.Members()) {
    const ArgSpec* spec = nullptr;
    for (const ArgSpec& a : row.args)
      if (name == a.name) spec = &a;
    if (!spec)
      value.Fail("unknown argument " + Quoted(std::string(name)) + " of " + row.name->operation);
    spec->check(value, isObject);
  }
}

void CarryOut(const Scene& scene, const RequestSpec& request, const RequestRow& row,
              const World& world, Answer& answer) {
  row.call(world.Item(request.number), Args(scene.Args(request), world), answer);
}

}  // namespace kevhost
