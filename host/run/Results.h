// What a scene's run gave, as records: for each request the module's answer,
// what it reported and printed, what it changed in the session and the
// objects, and, when traced, the platform calls it made; what the tooltip
// items' constructors reported; and what was left alive.
#ifndef Results_h
#define Results_h

#include "Json.h"
#include "ModuleOutput.h"
#include "QORStandInChecks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

struct Answer {
  // The operation's result code; none for operations that answer a value
  // instead. E_NOINTERFACE when the object does not answer the interface.
  std::optional<int32_t> code;
  Json out = Json::object();  // the out values by name; null when the interface was not found
};

// What a request changed: values stored in objects ("written"), what the
// session did ("actions"), and the selection, whole, when it changed.
struct WrittenEffect {
  std::string object, what, value;
};
struct SessionAction {
  std::string operation, detail;
};
bool operator==(const WrittenEffect& a, const WrittenEffect& b);
bool operator==(const SessionAction& a, const SessionAction& b);
using Selection = std::vector<std::vector<std::string>>;  // each element a path of ids
struct Effects {
  std::vector<WrittenEffect> written;
  std::vector<SessionAction> actions;
  std::optional<Selection> selection;
  // Entries: each written value and each action is one, and so is a change of the selection.
  size_t Count() const;
};
bool operator==(const Effects& a, const Effects& b);

// The platform calls a request made, in order, and the objects and
// geometry values alive before and after it.
using TraceCall = QORStandIn::FaultCall;
struct Trace {
  std::vector<TraceCall> calls;
  int aliveBefore = 0, aliveAfter = 0;
};

// An operation of an interface, as the platform names them. Each is held
// once for the whole process, and every request of it names that one.
struct OperationName {
  std::string interface, operation;
};
// The one held for these names, made on first use: the request table's rows
// and the records read back name theirs so.
const OperationName& NamedOperation(std::string_view interface, std::string_view operation);

// What a request gave beside its answer, which most requests leave empty.
struct RequestExtras {
  ModuleOutput reports;
  Effects effects;
  std::optional<Trace> trace;  // when traced
  std::string draftingView;    // when another than the object shows it
};

// A value that most holders lack, kept on the heap once there is one, so
// that lacking it costs a pointer; copied with its holder.
template <class T>
class Rare {
 public:
  Rare() = default;
  Rare(const Rare& other) : _value(other._value ? std::make_unique<T>(*other._value) : nullptr) {}
  Rare(Rare&&) noexcept = default;
  Rare& operator=(const Rare& other) {
    _value = other._value ? std::make_unique<T>(*other._value) : nullptr;
    return *this;
  }
  Rare& operator=(Rare&&) noexcept = default;
  ~Rare() = default;
  // Null while there is none.
  const T* Get() const { return _value.get(); }
  // The value, made empty when there is none yet.
  T& Make() {
    if (!_value) _value = std::make_unique<T>();
    return *_value;
  }

 private:
  std::unique_ptr<T> _value;
};

struct RequestResult {
  int index = 0;  // from 1
  // Whether the object is the drafting view that shows it, as an annotation
  // view is: most requests' objects are, and need no copy of their id.
  bool ownDraftingView = false;
  std::string object;
  const OperationName* name = nullptr;  // set for every request carried out or read back
  Answer answer;
  Rare<RequestExtras> extras;

  // Empty while the name is not set.
  const std::string& interface() const;
  const std::string& operation() const;
  // The extras' parts, empty (shared) when the request has none.
  const ModuleOutput& reports() const;
  const Effects& effects() const;
  const Trace* trace() const;  // null when not traced
  // The id of the drafting view that shows the object; empty when none does.
  const std::string& draftingView() const;
};
// Whether two runs of a request show the same: answer, reports and effects.
bool SameOutcome(const RequestResult& a, const RequestResult& b);

// What a tooltip item's constructor reported.
struct Construction {
  std::string item, kind;
  ModuleOutput reports;
};

struct RunResult {
  std::vector<Construction> construction;  // before any request, in scene order
  std::vector<RequestResult> requests;
  // The ledger's table of what was still alive once the world was let go;
  // empty when everything was given back.
  std::string leftAlive;
};

}  // namespace kevhost

#endif
