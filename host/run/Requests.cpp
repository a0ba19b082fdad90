/*
 * Holds the table of operations a scene can request, and carries the requests out. Each row joins
 * an operation's name with the readers of its arguments and a call that runs it on an object and
 * writes the code and out values into an Answer. A request goes through FindRequestRow, then
 * ReadRequestArgs, which fills the row's own argument struct from the scene, and last CarryOut,
 * which hands object and arguments to the row's call. The table is built on first use and not
 * changed afterwards, so pointers to its rows stay good. Arguments are shared and constant, so the
 * calls copy what an operation may write to.
 */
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
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace kevhost {

namespace {

// ---- Arguments ------------------------------------------------------------

// The kinds of argument beyond numbers and texts, each read as the scene
// gives it. Byte: an unsigned char, 0 to 255 (true and false read as 1 and
// 0). An object: an id of the scene's objects, or null for none; Handles:
// ids or null, as a list of handles may hold; a Path: ids, none null.
using Byte = unsigned char;
struct ObjectArg {
  uint32_t number = SceneIds::kNone;  // as the scene's ids number it; kNone for null
};
using Handles = std::vector<ObjectArg>;
struct Path {
  std::vector<ObjectArg> objects;
};

// One overload for each type an argument member can have; Arg picks among them by the member's
// type, so a new type of argument needs a Read of its own here.
void Read(const Node& n, const Scene&, int32_t& into) { into = n.Int(); }
void Read(const Node& n, const Scene&, double& into) { into = n.Number(); }
void Read(const Node& n, const Scene&, std::string& into) { into = n.String(); }
void Read(const Node& n, const Scene&, QOR2DBoundingBox& into) { into = SceneBox(n); }
void Read(const Node& n, const Scene&, QORMathPlane& into) { into = ScenePlane(n); }

void Read(const Node& n, const Scene&, Byte& into) {
  if (n.IsBool()) {
    into = n.Bool() ? 1 : 0;
    return;
  }
  const int32_t value = n.Int();
  // Checked before the cast, which would wrap: 256 would become 0 and -1 would become 255.
  if (value < 0 || value > 255)
    n.Fail("expected 0 to 255 (an unsigned char), found " + std::to_string(value));
  into = static_cast<Byte>(value);
}

void Read(const Node& n, const Scene& scene, ObjectArg& into) {
  // Null leaves `into` as it came, so it has to come in at its default, kNone.
  if (n.IsNull()) return;
  into.number = scene.ids.Find(n.Name());
  if (into.number >= scene.objects.size())
    n.Fail("no object " + Quoted(n.String()) + " in the scene");
}
// Given, even as null.
void Read(const Node& n, const Scene& scene, std::optional<ObjectArg>& into) {
  // emplace() fills the optional before the value is read, so a null in the scene gives an
  // optional holding kNone, while an argument left out gives an empty optional.
  // SetupCoordConverter's row depends on the difference.
  Read(n, scene, into.emplace());
}
void Read(const Node& n, const Scene& scene, Handles& into) {
  const ElementRange elements = n.Elements();
  // Sized at once with each element at kNone, so a null element keeps its place in the list.
  into.resize(elements.size());
  size_t i = 0;
  for (const Node& e : elements) Read(e, scene, into[i++]);
}
void Read(const Node& n, const Scene& scene, Path& into) {
  const ElementRange elements = n.Elements();
  into.objects.resize(elements.size());
  size_t i = 0;
  for (const Node& e : elements) {
    // The reader of a single object would accept null as none, so the name is asked for first,
    // which a null node cannot give.
    if (e.IsNull()) e.Name();  // refused: a path holds no null
    Read(e, scene, into.objects[i++]);
  }
}

QORBaseUnknown* ObjectOf(const World& world, ObjectArg object) {
  return object.number == SceneIds::kNone ? nullptr : world.Item(object.number);
}

// An argument of the row's arguments A: the member it fills, and its name.
template <class A>
struct Field {
  // A is not stored; it only marks the type. Row takes fields of its own A alone, so a member of
  // another argument struct does not compile, which matters because the reader casts to A
  // unchecked.
  ArgSpec spec;
};
template <class>
struct MemberOf;
// Takes the struct out of a member pointer's type: for &ViewsArgs::option, an int32_t
// ViewsArgs::*, Args is ViewsArgs.
template <class A, class T>
struct MemberOf<T A::*> {
  using Args = A;
};
template <auto member>
Field<typename MemberOf<decltype(member)>::Args> Arg(const char* name) {
  using A = typename MemberOf<decltype(member)>::Args;
  // The cast is not checked at run time: `into` must have been made by the same row's make(). The
  // lambda captures nothing, as the member is a template argument.
  return {{name, [](const Node& value, const Scene& scene, RequestArgs& into) {
             Read(value, scene, static_cast<A&>(into).*member);
           }}};
}

// The rows' arguments, each member at its default until given.
struct NoArgs : RequestArgs {};
struct ViewsArgs : RequestArgs {
  Handles views;
  int32_t option = 0;
};
struct MasterArgs : RequestArgs {
  ObjectArg master;
};
// The converter's base view: not given, the converter as new; null, none.
struct ConverterArgs : RequestArgs {
  std::optional<ObjectArg> baseView;
};
struct ViewBoxArgs : RequestArgs {
  int32_t flags = 1;
  Path path;
  QOR2DBoundingBox box;
};
struct PlaneArgs : RequestArgs {
  QORMathPlane plane;
};
struct AllowedArgs : RequestArgs {
  Byte allowed = 0;
};
struct ValueArgs : RequestArgs {
  double value = 0;
};
struct VisibilityArgs : RequestArgs {
  Byte visible = 0, available = 0;
};
struct FlagArgs : RequestArgs {
  Byte value = 0, available = 0;
};
struct NamesArgs : RequestArgs {
  std::string name, second, third;
  Byte handled = 0;
};

// ---- Out values ---------------------------------------------------------

// The out values are built where they stay: arrays at their size, objects
// member by member, with no list of temporaries to copy from first.

// An out value put after those put before it. A row puts each of its keys once.
void Put(Answer& answer, const char* key, Json value) {
  // emplace_back appends without looking for the key, so a key put twice would stand in the object
  // twice. `out` must be a JSON object by now, or get_ref throws.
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
  // An empty box has no bounds to show and becomes null. Otherwise the order is both x bounds,
  // then both y bounds: a box from (0, 0) to (10, 5) gives 0, 10, 0, 5.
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
  // The platform's list counts from 1, so the last index is Size() itself. A null entry is written
  // as null, which keeps the others at their positions.
  for (int i = 1; i <= views.Size(); ++i) ids.push_back(HandleJson(world, views[i]));
  return json;
}

QORListValQORBaseUnknown_var ViewList(const World& world, const Handles& objects) {
  QORListValQORBaseUnknown_var views;
  // Null objects are appended too, so that an operation can be given a list with empty handles in
  // it.
  for (ObjectArg object : objects) views.Append(ObjectOf(world, object));
  return views;
}

// ---- Rows -----------------------------------------------------------------

template <class I, class A>
using Call = std::function<void(I&, const A&, const World&, Answer&)>;

// A row of interface I, named as the platform names it, that takes the
// arguments `fields` of A.
template <class I, class A>
RequestRow Row(const char* operation, std::initializer_list<Field<A>> fields, Call<I, A> call) {
  // Only the specs are kept: a row has one type whatever its A, so rows of different arguments can
  // share a table.
  std::vector<ArgSpec> args;
  for (const Field<A>& f : fields) args.push_back(f.spec);
  // After the name and the specs come the defaults, one instance shared by the requests that give
  // no arguments; the maker of a fresh instance for ReadRequestArgs to fill; and the call, which
  // gets its arguments as the base type and casts them back to A.
  return {&NamedOperation(QORStandIn::InterfaceName(I::InterfaceId()), operation), std::move(args),
          std::make_shared<const A>(),
          []() -> std::shared_ptr<RequestArgs> { return std::make_shared<A>(); },
          [call](QORBaseUnknown* object, const RequestArgs& a, const World& world, Answer& answer) {
            QORTypedVar<I> handle(object);
            if (!handle) {
              answer.code = E_NOINTERFACE;
              answer.out = nullptr;
              return;
            }
            call(*handle, static_cast<const A&>(a), world, answer);
          }};
}

// A row that takes no argument.
template <class I>
RequestRow Row(const char* operation, std::function<void(I&, const World&, Answer&)> call) {
  // With no specs in the row, ReadRequestArgs refuses any argument given to it as unknown.
  return Row<I, NoArgs>(
      operation, {},
      [call](I& i, const NoArgs&, const World& world, Answer& answer) { call(i, world, answer); });
}

// An operation with no argument that answers a result code.
template <class I>
RequestRow CodeRow(const char* operation, HRESULT (I::*op)()) {
  return Row<I>(operation, [op](I& i, const World&, Answer& answer) { answer.code = (i.*op)(); });
}

// An operation with no argument that answers a flag instead of a code.
template <class I>
RequestRow FlagRow(const char* operation, unsigned char (I::*op)(), const char* out) {
  return Row<I>(operation, [op, out](I& i, const World&, Answer& answer) {
    // answer.code is not touched here, since there is no result code to report. The flag is
    // written as a number, so a value such as 2 stays visible and is not folded into true.
    Put(answer, out, static_cast<int>((i.*op)()));
  });
}

// The five view lists; the drafting side passes an option to two of them.
template <class I, class Op>
RequestRow ViewsRow(const char* operation, Op op) {
  // Each view list row accepts "option", whether or not its operation has such a parameter; `op`
  // decides if it is passed on.
  return Row<I, ViewsArgs>(operation,
                           {Arg<&ViewsArgs::views>("views"), Arg<&ViewsArgs::option>("option")},
                           [op](I& i, const ViewsArgs& a, const World& world, Answer& answer) {
                             // One list goes in and comes out: it starts with the scene's views,
                             // the operation may change it, and what it holds afterwards is the
                             // answer, whatever the code. The answer must therefore be put after
                             // the call.
                             QORListValQORBaseUnknown_var views = ViewList(world, a.views);
                             answer.code = op(i, views, a.option);
                             Put(answer, "views", ViewsJson(world, views));
                           });
}

// The drafting side's interface takes an option where the markup side's does not.
template <class I>
void AddViewsRows(std::vector<RequestRow>& rows) {
  using List = QORListValQORBaseUnknown_var;
  // The choice has to be made at compile time: the call with an option depends on I, so for the
  // interface without that parameter the discarded branch is never instantiated.
  constexpr bool kWithOption = std::is_same_v<I, QORIDbsViewsOfComponent>;
// The included list expands one of these two macros for each operation. The name serves both as
// the row's text and as the method called, so the two cannot drift apart.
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
  using I = QORIDbsMasterViewObject;
  rows.push_back(
      Row<I, MasterArgs>("GetMasterViewObject", {Arg<&MasterArgs::master>("master")},
                         [](I& i, const MasterArgs& a, const World& world, Answer& answer) {
                           // The handle is passed in holding the scene's object and read back
                           // after the call, so the answer shows whether the operation replaced
                           // it, cleared it or left it.
                           QORBaseUnknown_var master(ObjectOf(world, a.master));
                           answer.code = i.GetMasterViewObject(master);
                           Put(answer, "master", HandleJson(world, master));
                         }));
}

void AddContextSpecificRows(std::vector<RequestRow>& rows) {
  using I = QORIDbsContextSpecific;
  // The converter as the caller hands it: new, or already set to a base view (null: none).
  rows.push_back(Row<I, ConverterArgs>(
      "SetupCoordConverter", {Arg<&ConverterArgs::baseView>("baseView")},
      [](I& i, const ConverterArgs& a, const World& world, Answer& answer) {
        QORDrwCoordConverter converter;
        // Without the argument ModifyBaseView is not called at all; with null it is called with an
        // empty view.
        if (a.baseView) converter.ModifyBaseView(QORIView_var(ObjectOf(world, *a.baseView)));
        answer.code = i.SetupCoordConverter(converter);
        // The converter lives only as long as this call, so its base view is turned into an id
        // here.
        Put(answer, "baseView", HandleJson(world, converter.GetBaseView().get()));
      }));
  rows.push_back(Row<I>("GetSheet", [](I& i, const World& world, Answer& answer) {
    // The returned handle is a temporary that lasts to the end of the statement, so the object is
    // still held while its id is looked up. GetDrawing and GetContextObject are read the same way,
    // and none of the three sets a code.
    Put(answer, "sheet", HandleJson(world, i.GetSheet().get()));
  }));
  rows.push_back(Row<I>("GetDrawing", [](I& i, const World& world, Answer& answer) {
    Put(answer, "drawing", HandleJson(world, i.GetDrawing().get()));
  }));
  // Kept in a variable because Row does not fill in singleOut; it has to be set before the row is
  // moved into the table.
  RequestRow viewBox =
      Row<I, ViewBoxArgs>("ComputeViewBox",
                          {Arg<&ViewBoxArgs::flags>("flags"), Arg<&ViewBoxArgs::path>("path"),
                           Arg<&ViewBoxArgs::box>("box")},
                          [](I& i, const ViewBoxArgs& a, const World& world, Answer& answer) {
                            QORPathElement path;
                            // The children are added in the scene's order, which is the order of
                            // the path's elements. None is null, as the reader of a Path refuses
                            // it.
                            for (ObjectArg object : a.path.objects)
                              path.AddChild(ObjectOf(world, object));
                            // The operation works on a copy: the arguments are constant and may be
                            // the defaults that other requests share.
                            QOR2DBoundingBox box = a.box;
                            answer.code = i.ComputeViewBox(a.flags, path, box);
                            Put(answer, "box", BoxJson(box));
                          });
  viewBox.singleOut = "box";
  rows.push_back(std::move(viewBox));
  rows.push_back(Row<I, PlaneArgs>("GetViewPlane", {Arg<&PlaneArgs::plane>("plane")},
                                   [](I& i, const PlaneArgs& a, const World&, Answer& answer) {
                                     QORMathPlane plane = a.plane;
                                     answer.code = i.GetViewPlane(plane);
                                     Put(answer, "plane", PlaneJson(plane));
                                   }));
  rows.push_back(CodeRow<I>("ReservedOperation", &I::ReservedOperation));
  rows.push_back(Row<I>("GetContextObject", [](I& i, const World& world, Answer& answer) {
    Put(answer, "object", HandleJson(world, i.GetContextObject().get()));
  }));
}

void AddContextualMenuRows(std::vector<RequestRow>& rows) {
  using I = QORIDftContextualMenuInfos;
  // A row for each command with no parameter; the two that fill a value below.
#define QOR_MENU_ASK(name, answer) rows.push_back(CodeRow<I>(#name, &I::name));
#include "QORDftContextualMenuCommands.def"
  rows.push_back(Row<I>("AllowViewLinkPositioning", [](I& i, const World&, Answer& answer) {
    // Starts at null, so the answer tells whether the operation set it. Only that is reported and
    // not the address, which would differ from run to run.
    QORDftViewLinkPositioningInfos* infos = nullptr;
    answer.code = i.AllowViewLinkPositioning(infos);
    Put(answer, "infos", infos != nullptr);
  }));
  rows.push_back(Row<I, AllowedArgs>("AllowHideShowIn3D", {Arg<&AllowedArgs::allowed>("allowed")},
                                     [](I& i, const AllowedArgs& a, const World&, Answer& answer) {
                                       // The scene chooses what the flag holds before the call.
                                       // Given 1, an answer of 1 may mean that the operation left
                                       // it alone; a second request given 0 tells the two apart.
                                       unsigned char allowed = a.allowed;
                                       answer.code = i.AllowHideShowIn3D(allowed);
                                       Put(answer, "allowed", static_cast<int>(allowed));
                                     }));
}

// The view's properties that take or hand back values: the context value,
// the frames' visibility, the attribute flag, the names.
void AddViewEditValueRows(std::vector<RequestRow>& rows) {
  using I = QORIDrwViewEditProperties;
  // One field serves the Get row and the Set row, so both know the argument by the same name.
  const Field<ValueArgs> valueArg = Arg<&ValueArgs::value>("value");
  // The operation that reads the value takes one as well: it is what the variable holds
  // beforehand, and it comes back unchanged if the operation does not write.
  rows.push_back(Row<I, ValueArgs>("GetContextValue", {valueArg},
                                   [](I& i, const ValueArgs& a, const World&, Answer& answer) {
                                     double value = a.value;
                                     answer.code = i.GetContextValue(value);
                                     Put(answer, "value", value);
                                   }));
  rows.push_back(Row<I, ValueArgs>("SetContextValue", {valueArg},
                                   [](I& i, const ValueArgs& a, const World&, Answer& answer) {
                                     answer.code = i.SetContextValue(a.value);
                                   }));
  const Field<VisibilityArgs> visibleArg = Arg<&VisibilityArgs::visible>("visible");
  // Both flags are reported whatever the code, so a failing call still shows what it wrote or
  // left.
  rows.push_back(Row<I, VisibilityArgs>(
      "GetFrameVisibility", {visibleArg, Arg<&VisibilityArgs::available>("available")},
      [](I& i, const VisibilityArgs& a, const World&, Answer& answer) {
        unsigned char visible = a.visible, available = a.available;
        answer.code = i.GetFrameVisibility(visible, available);
        Put(answer, "visible", static_cast<int>(visible));
        Put(answer, "available", static_cast<int>(available));
      }));
  // Only "visible" is listed. VisibilityArgs has `available` too, but a scene that gives it here
  // is refused, because names are looked up in the row's fields and not in the struct.
  rows.push_back(
      Row<I, VisibilityArgs>("SetFrameVisibility", {visibleArg},
                             [](I& i, const VisibilityArgs& a, const World&, Answer& answer) {
                               answer.code = i.SetFrameVisibility(a.visible);
                             }));
  rows.push_back(Row<I, FlagArgs>(
      "GetAttributeFlag", {Arg<&FlagArgs::value>("value"), Arg<&FlagArgs::available>("available")},
      [](I& i, const FlagArgs& a, const World&, Answer& answer) {
        unsigned char value = a.value, available = a.available;
        answer.code = i.GetAttributeFlag(value, available);
        Put(answer, "value", static_cast<int>(value));
        Put(answer, "available", static_cast<int>(available));
      }));
  const Field<NamesArgs> nameArg = Arg<&NamesArgs::name>("name"),
                         secondArg = Arg<&NamesArgs::second>("second"),
                         thirdArg = Arg<&NamesArgs::third>("third");
  rows.push_back(Row<I, NamesArgs>(
      "GetViewNameForKBX", {nameArg, secondArg, thirdArg, Arg<&NamesArgs::handled>("handled")},
      [](I& i, const NamesArgs& a, const World&, Answer& answer) {
        // Platform strings are made from the scene's texts for the operation to overwrite, and
        // turned back into UTF-8 for the answer.
        QORUnicodeString first(a.name), second(a.second), third(a.third);
        unsigned char handled = a.handled;
        answer.code = i.GetViewNameForKBX(first, second, third, handled);
        Put(answer, "name", first.ConvertToUTF8());
        Put(answer, "second", second.ConvertToUTF8());
        Put(answer, "third", third.ConvertToUTF8());
        Put(answer, "handled", static_cast<int>(handled));
      }));
  // "handled" is not listed, as the setter has no such parameter.
  rows.push_back(Row<I, NamesArgs>("SetViewNameForKBX", {nameArg, secondArg, thirdArg},
                                   [](I& i, const NamesArgs& a, const World&, Answer& answer) {
                                     answer.code = i.SetViewNameForKBX(a.name, a.second, a.third);
                                   }));
}

void AddViewEditPropertiesRows(std::vector<RequestRow>& rows) {
  using I = QORIDrwViewEditProperties;
  rows.push_back(FlagRow<I>("IsValid", &I::IsValid, "valid"));
  rows.push_back(FlagRow<I>("WithAngleScaleRatioFrame", &I::WithAngleScaleRatioFrame, "with"));
  rows.push_back(FlagRow<I>("WithAttributesFrame", &I::WithAttributesFrame, "with"));
// Each name in the included list becomes a row that takes no argument and answers only a code.
#define QOR_VIEW_EDIT_RESERVED(name) rows.push_back(CodeRow<I>(#name, &I::name));
#include "QORViewEditPropertiesOperations.def"
  AddViewEditValueRows(rows);
}
// The rows belong to two interfaces, and each asks the object for its own: an object that has the
// item interface but not the link one answers E_NOINTERFACE to the link's operations.
void AddTooltipRows(std::vector<RequestRow>& rows) {
  using T = QORI3DMTooltipItem;
  using L = QORI3DMTooltipItemLink;
  rows.push_back(Row<T>("GetTitle", [](T& i, const World&, Answer& answer) {
    // The text starts empty and cannot be preset by the scene, unlike the names of the view's
    // properties.
    QORUnicodeString text;
    answer.code = i.GetTitle(text);
    Put(answer, "title", text.ConvertToUTF8());
  }));
  rows.push_back(Row<T>("GetComment", [](T& i, const World&, Answer& answer) {
    QORUnicodeString text;
    answer.code = i.GetComment(text);
    Put(answer, "comment", text.ConvertToUTF8());
  }));
  rows.push_back(FlagRow<L>("IsLinkSelectable", &L::IsLinkSelectable, "selectable"));
  rows.push_back(CodeRow<L>("OpenLink", &L::OpenLink));
  rows.push_back(Row<L>("GetLinkText", [](L& i, const World&, Answer& answer) {
    QORUnicodeString text;
    answer.code = i.GetLinkText(text);
    Put(answer, "text", text.ConvertToUTF8());
  }));
}

// The order of the Add calls is the table's order, which AllRequestRows and RequestInterfaceNames
// hand on. The vector may grow only inside the initializer: the index and the callers keep
// pointers to its elements.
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
    // The key is a view of the interface's name and the value points into Rows(), so the index
    // copies neither and relies on both staying where they are.
    for (const RequestRow& row : Rows()) rows[row.name->interface].push_back(&row);
    return rows;
  }();
  return index;
}

}  // namespace

std::vector<const RequestRow*> AllRequestRows() {
  std::vector<const RequestRow*> rows;
  for (const RequestRow& row : Rows()) rows.push_back(&row);
  return rows;
}

bool HasRequestInterface(std::string_view interface) {
  return RowsByInterface().count(interface) > 0;
}

std::string RequestInterfaceNames() {
  std::vector<std::string_view> names;
  // Goes through the table and not the index, whose hash order is unspecified: the names come in
  // the order in which they first appear, each once.
  for (const RequestRow& row : Rows())
    if (std::find(names.begin(), names.end(), row.name->interface) == names.end())
      names.push_back(row.name->interface);
  return Alternatives(names);
}

// Null stands for an unknown interface as well as for an unknown operation of a known one;
// HasRequestInterface tells the two apart.
const RequestRow* FindRequestRow(std::string_view interface, std::string_view operation) {
  const auto rows = RowsByInterface().find(interface);
  if (rows != RowsByInterface().end())
    for (const RequestRow* row : rows->second)
      if (row->name->operation == operation) return row;
  return nullptr;
}

std::shared_ptr<const RequestArgs> ReadRequestArgs(const RequestRow& row, const Node& args,
                                                   const Scene& scene) {
  // A fresh instance, with its members at their defaults, so an argument the scene leaves out
  // keeps its default.
  std::shared_ptr<RequestArgs> read = row.make();
  for (const auto& [name, value] : args.Members()) {
    const ArgSpec* spec = nullptr;
    for (const ArgSpec& a : row.args)
      if (name == a.name) spec = &a;
    // Fail must not return, since `spec` is used right after. It is called on the argument's own
    // node, so the failure belongs to that argument and not to the request as a whole.
    if (!spec)
      value.Fail("unknown argument " + Quoted(std::string(name)) + " of " + row.name->operation);
    spec->read(value, scene, *read);
  }
  return read;
}

// `index` counts the scene's requests; the rows and the arguments are kept in the same order, one
// entry for each request, and it must be within all three.
void CarryOut(const BoundScene& bound, size_t index, const World& world, Answer& answer) {
  const RequestRow& row = *bound.rows[index];
  // A null entry stands for a request without arguments, which runs on the row's shared defaults.
  const RequestArgs* args = bound.args[index].get();
  row.call(world.Item(bound.scene.requests[index].number), args ? *args : *row.defaults, world,
           answer);
}

}  // namespace kevhost
