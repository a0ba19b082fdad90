/*
 * Turns a parsed scene into typed data by walking its objects, tooltip items and requests in turn
 * and looking up the names they give. Results go into vectors parallel to the scene's own, so an
 * entry is found by the index of what it belongs to. The first name that cannot be resolved ends
 * the binding with a SceneError that holds its place in the scene. The model data is read last,
 * once the requests' arguments have been let go.
 */
#include "Binding.h"

#include "ModelData.h"
#include "QORStandIn.h"
#include "Quoting.h"
#include "Requests.h"
#include "SceneError.h"
#include "Tooltips.h"

#include <optional>
#include <string_view>

namespace kevhost {
namespace {

// Whether two values of the tape are the same, keys and all.
bool SameValue(const SceneTape& tape, uint32_t a, uint32_t b) {
  // Walks both values' entries side by side, nested ones included, so they must first span equally
  // many entries. Containers are matched by count here, as what they hold comes up later in the
  // same loop.
  const uint32_t end = tape.Beyond(a);
  if (end - a != tape.Beyond(b) - b) return false;
  for (; a < end; ++a, ++b) {
    const SceneValue &x = tape.At(a), &y = tape.At(b);
    if (x.type != y.type || x.key != y.key || x.flag != y.flag) return false;
    const bool same = x.type == ValueType::String
                          ? SameText(tape.Strings().Text(x.payload), tape.Strings().Text(y.payload))
                      : x.type == ValueType::Object || x.type == ValueType::Array
                          ? tape.Count(a) == tape.Count(b)
                          : x.payload == y.payload;
    if (!same) return false;
  }
  return true;
}

class Binder {
 public:
  explicit Binder(BoundScene& bound) : _bound(bound), _scene(bound.scene) {}

  void Bind() {
    _bound.lacks.reserve(_scene.objects.size());
    _bound.kinds.reserve(_scene.tooltips.size());
    _bound.rows.reserve(_scene.requests.size());
    _bound.args.reserve(_scene.requests.size());
    for (const ObjectSpec& o : _scene.objects) _bound.lacks.push_back(Object(o));
    for (const TooltipSpec& t : _scene.tooltips) _bound.kinds.push_back(Tooltip(t));
    for (const RequestSpec& r : _scene.requests) Request(r);
    // Request compares new arguments with earlier ones in place on this tape, so it can go only
    // after the last request is bound.
    _bound.scene.args.reset();
    _bound.model = ReadModelData(_bound.scene);
  }

 private:
  std::vector<const IID*> Object(const ObjectSpec& o) const {
    if (!IsLateType(o.lateType))
      Fail(o.path.Text() + ".type", "unknown late type " + Quoted(o.lateType));
    std::vector<const IID*> lacks;
    for (size_t i = 0; i < o.lacks.size(); ++i) {
      lacks.push_back(QORStandIn::InterfaceNamed(o.lacks[i]));
      if (!lacks.back())
        Fail(o.path.Text() + ".lacks[" + std::to_string(i) + "]",
             "unknown interface " + Quoted(o.lacks[i]));
    }
    return lacks;
  }

  const TooltipKind* Tooltip(const TooltipSpec& t) const {
    const TooltipKind* kind = FindTooltipKind(t.kind);
    if (!kind)
      Fail(t.path.Text() + ".kind",
           "unknown tooltip kind " + Quoted(t.kind) + " (" + TooltipKindNames() + ")");
    return kind;
  }

  void Request(const RequestSpec& r) {
    const RequestRow* row = RowOf(r);
    _bound.rows.push_back(row);
    const std::optional<Node> args = _scene.Args(r);
    if (!args) {
      // A null entry is still pushed, to keep args in step with the requests; _lastRead stays, so
      // a later request can share what was read before this one.
      _bound.args.emplace_back();
      return;
    }
    // The row is compared first, which also keeps SameValue from running before anything has been
    // read, when _lastRead.row is null. With arguments x, x, y on one row, the first is read, the
    // second shares it and the third is read anew.
    if (row != _lastRead.row || !SameValue(*_scene.args, _lastRead.at, args->Index()))
      _lastRead = {row, args->Index(), ReadRequestArgs(*row, *args, _scene)};
    _bound.args.push_back(_lastRead.args);
  }

  // The row of the request's interface and operation; the row found last is
  // tried first, as the requests of a large scene mostly make the same call.
  const RequestRow* RowOf(const RequestSpec& r) const {
    if (_last && SameText(r.interface, _last->name->interface) &&
        SameText(r.operation, _last->name->operation))
      return _last;
    // The interface is checked on its own first, so that a failure tells which of the two names is
    // wrong.
    if (!HasRequestInterface(r.interface)) RefuseInterface(r);
    const RequestRow* row = FindRequestRow(r.interface, r.operation);
    if (!row)
      Fail(r.path.Text() + ".operation", "unknown operation " + Quoted(std::string(r.operation)) +
                                             " of " + std::string(r.interface));
    return _last = row;
  }

  // An interface no request asks for: one of the platform's that requests
  // do not reach, or none; said with those they reach.
  [[noreturn]] void RefuseInterface(const RequestSpec& r) const {
    const std::string name = Quoted(std::string(r.interface));
    const std::string what = QORStandIn::InterfaceNamed(std::string(r.interface))
                                 ? "a request cannot ask for the interface " + name
                                 : "unknown interface " + name;
    Fail(r.path.Text() + ".interface", what + "; requests ask for " + RequestInterfaceNames());
  }

  [[noreturn]] void Fail(const std::string& place, const std::string& what) const {
    throw SceneError(_scene.name, place, what);
  }

  BoundScene& _bound;
  const Scene& _scene;
  mutable const RequestRow* _last = nullptr;
  // The arguments read last, of a row, where they are in the scene's arguments.
  struct ArgsRead {
    const RequestRow* row = nullptr;
    uint32_t at = 0;
    std::shared_ptr<const RequestArgs> args;
  } _lastRead;
};

}  // namespace

BoundScene Bind(Scene scene) {
  BoundScene bound;
  bound.scene = std::move(scene);
  // The binder holds references into bound, so the scene has to be moved in before it is made.
  Binder(bound).Bind();
  return bound;
}

}  // namespace kevhost
