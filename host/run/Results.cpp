/*
 * Gives run results their comparisons, their shared operation names and the accessors for parts
 * that may be absent. A result points to a shared name and to optional extras; its accessors fall
 * back to empty constants, so callers get a valid reference either way.
 */
#include "Results.h"

#include <mutex>
#include <set>
#include <utility>

namespace kevhost {
namespace {

// The names in order, found by a pair of texts without a name made for the look-up.
struct NameOrder {
  using is_transparent = void;
  using Texts = std::pair<std::string_view, std::string_view>;
  // Two overloads bring a stored name and a looked-up pair to the same form, compared by interface
  // first, then operation.
  static Texts TextsOf(const OperationName& name) { return {name.interface, name.operation}; }
  static Texts TextsOf(const Texts& texts) { return texts; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return TextsOf(a) < TextsOf(b);
  }
};

}  // namespace

bool operator==(const WrittenEffect& a, const WrittenEffect& b) {
  return a.object == b.object && a.what == b.what && a.value == b.value;
}
bool operator==(const SessionAction& a, const SessionAction& b) {
  return a.operation == b.operation && a.detail == b.detail;
}

// The selection counts as one however much it holds: two written, one action and a selection make
// 4.
size_t Effects::Count() const { return written.size() + actions.size() + (selection ? 1 : 0); }

bool operator==(const Effects& a, const Effects& b) {
  return a.written == b.written && a.actions == b.actions && a.selection == b.selection;
}

const OperationName& NamedOperation(std::string_view interface, std::string_view operation) {
  static std::mutex lock;
  // Kept to the end of the process, past any record that names one; a set's
  // elements stay where they are.
  static auto* const names = new std::set<OperationName, NameOrder>;
  // Held across search and insertion, so two threads cannot both add a name.
  const std::lock_guard<std::mutex> hold(lock);
  auto found = names->find(NameOrder::Texts(interface, operation));
  if (found == names->end())
    found = names->insert({std::string(interface), std::string(operation)}).first;
  return *found;
}

namespace {
// These are static objects, so returned references stay valid.
const OperationName kNoName;
const RequestExtras kNoExtras;
}  // namespace

const std::string& RequestResult::interface() const { return (name ? *name : kNoName).interface; }
const std::string& RequestResult::operation() const { return (name ? *name : kNoName).operation; }

const ModuleOutput& RequestResult::reports() const {
  return (extras.Get() ? *extras.Get() : kNoExtras).reports;
}
const Effects& RequestResult::effects() const {
  return (extras.Get() ? *extras.Get() : kNoExtras).effects;
}
const std::string& RequestResult::draftingView() const {
  // The flag says the view is the request's own object, whose id serves instead of a copy.
  return ownDraftingView ? object : (extras.Get() ? *extras.Get() : kNoExtras).draftingView;
}
const Trace* RequestResult::trace() const {
  // Null without extras or without a trace in them; otherwise it points into the extras.
  return extras.Get() && extras.Get()->trace ? &*extras.Get()->trace : nullptr;
}

// Leaves out the trace and the drafting view, so a traced run can equal an untraced one.
bool SameOutcome(const RequestResult& a, const RequestResult& b) {
  return a.index == b.index && a.object == b.object && a.interface() == b.interface() &&
         a.operation() == b.operation() && a.answer.code == b.answer.code &&
         a.answer.out == b.answer.out && a.reports() == b.reports() && a.effects() == b.effects();
}

}  // namespace kevhost
