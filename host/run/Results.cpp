#include "Results.h"

namespace kevhost {

bool operator==(const WrittenEffect& a, const WrittenEffect& b) {
  return a.object == b.object && a.what == b.what && a.value == b.value;
}
bool operator==(const SessionAction& a, const SessionAction& b) {
  return a.operation == b.operation && a.detail == b.detail;
}

size_t Effects::Count() const { return written.size() + actions.size() + (selection ? 1 : 0); }

bool operator==(const Effects& a, const Effects& b) {
  return a.written == b.written && a.actions == b.actions && a.selection == b.selection;
}

bool SameOutcome(const RequestResult& a, const RequestResult& b) {
  return a.index == b.index && a.object == b.object && a.interface == b.interface &&
         a.operation == b.operation && a.answer.code == b.answer.code &&
         a.answer.out == b.answer.out && a.reports == b.reports && a.effects == b.effects;
}

}  // namespace kevhost
