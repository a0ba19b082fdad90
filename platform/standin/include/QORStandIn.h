// What this stand-in of the platform offers beyond the platform's contracts:
// log capture, the registrations the dictionary received, and a world reset.
// Tests, the host and benchmarks use it; the module never does. The checks
// (ledger, quarantine, fault injection) have their own header,
// QORStandInChecks.h.
#ifndef QORStandIn_h
#define QORStandIn_h

#include "QORBaseUnknown.h"
#include "QORDictionary.h"

#include <string>
#include <vector>

namespace QORStandIn {

// ---- Log capture --------------------------------------------------------
QOR_PLATFORM_API void SetDevelopmentStage(bool on);
QOR_PLATFORM_API const std::vector<std::string>& ErrorLog();
QOR_PLATFORM_API const std::vector<std::string>& AbendLog();
struct ShortAssertion {
  std::string file;
  int line;
};
QOR_PLATFORM_API const std::vector<ShortAssertion>& ShortAssertions();
QOR_PLATFORM_API void ClearLogs();
// Where the error and fatal logs go. By default each message is captured in
// ErrorLog() or AbendLog(), which allocates a line per message; a sink set
// here receives the messages instead and nothing is captured, so that a
// benchmark can count a report's own allocations. Null restores the capture,
// and so does ResetWorld. Short assertions are always captured.
enum class LogKind { Error, Abend };
using LogSink = void (*)(LogKind kind, const char* message);
QOR_PLATFORM_API void SetLogSink(LogSink sink);

// ---- Dictionary -----------------------------------------------------------
// Registrations made with QORFillDictionary, in the order made. The class
// form fills classMeta, interfaceMeta and create; the identifier form fills
// classMeta (the interface's meta object) and iid.
struct Registration {
  QORMetaClass* classMeta;
  QORMetaClass* interfaceMeta;
  QORCreateFunction create;
  const IID* iid;
};
QOR_PLATFORM_API const std::vector<Registration>& Registrations();

// ---- World --------------------------------------------------------------
// Services that keep platform-held objects (command headers, settings...)
// register a hook that lets them go; ResetWorld runs the hooks.
QOR_PLATFORM_API void OnReset(void (*hook)());
QOR_PLATFORM_API void ResetWorld();

}  // namespace QORStandIn

#endif
