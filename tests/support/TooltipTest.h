// Helpers of the tooltip-item tests: interfaces of stand-in components, the
// short-form reports of a class, and the items made as markup code makes them.
#ifndef TooltipTest_h
#define TooltipTest_h

#include "KEVTest.h"
#include "QORStandInChecks.h"
#include "QORStandInEffects.h"

#include <string>
#include <vector>

namespace kevtest {

// The object's interface I as a reference owned by the test, or empty.
template <class I>
Owned<I> Ask(QORBaseUnknown* object) {
  void* answer = nullptr;
  if (!object || object->QueryInterface(I::InterfaceId(), &answer) < 0) answer = nullptr;
  return Owned<I>(static_cast<I*>(answer));
}

// Lines of the short-form reports that the source file of `className` made.
inline std::vector<int> ShortReportLinesOf(const std::string& className) {
  std::vector<int> lines;
  for (const QORStandIn::ShortAssertion& a : QORStandIn::ShortAssertions())
    if (a.file == SourceFileOf(className)) lines.push_back(a.line);
  return lines;
}

inline std::vector<std::string> Effects(const std::string& operation) {
  return QORStandIn::EffectsOf(operation);
}

// Whether the last counted run asked the platform for `operation`.
inline bool Called(const std::string& operation) {
  for (const std::string& call : QORStandIn::FaultTrace())
    if (call == operation) return true;
  return false;
}

}  // namespace kevtest

#endif
