// What this stand-in of the platform offers beyond the platform's contracts:
// the live-object ledger, log capture, fault injection and a world reset.
// Tests and the host use it; the module never does.
#ifndef QORStandIn_h
#define QORStandIn_h

#include "QORBaseUnknown.h"
#include "QORDictionary.h"

#include <string>
#include <vector>

namespace QORStandIn {

// ---- Live-object ledger -------------------------------------------------
struct LiveObject {
  std::string className;
  int refs;
};
QOR_PLATFORM_API std::vector<LiveObject> LiveObjects();
// Geometry values (planes, points) allocated from the platform heap and not yet freed.
QOR_PLATFORM_API std::vector<std::string> LiveGeometry();
// One line per class: objects alive and their references; empty when clean.
QOR_PLATFORM_API std::string AuditTable();
QOR_PLATFORM_API bool AuditClean();
// While on, freed objects keep their memory (marked dead) so that a late
// AddRef or Release on them stops the program instead of corrupting memory.
QOR_PLATFORM_API void SetQuarantine(bool on);
QOR_PLATFORM_API void FlushQuarantine();

// Ledger entry for reference-counted platform objects that are not QORBaseUnknown.
QOR_PLATFORM_API void AuditEnter(QORAuditLink& link, const char* className, const int32_t* refs);
QOR_PLATFORM_API void AuditLeave(QORAuditLink& link);
// Stops the program when the object has been destroyed already.
QOR_PLATFORM_API void AuditCheckLive(const QORAuditLink& link, const char* operation);
// Stops the program with a ledger message.
[[noreturn]] QOR_PLATFORM_API void AuditFatal(const char* message, const char* className);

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

// ---- Fault injection ----------------------------------------------------
// Every platform operation that the module calls first asks FaultShouldFail
// with its name; a true answer makes it answer its failure (null, an error
// code, nothing found).
enum class FaultMode { Transient, Persistent };
// Counts (and names) platform calls from now on, failing none.
QOR_PLATFORM_API void FaultRecord();
// Counts platform calls from now on and fails call number `call` (from 1):
// only that one when transient, that one and all later ones when persistent.
QOR_PLATFORM_API void FaultArm(int call, FaultMode mode);
// Stops counting.
QOR_PLATFORM_API void FaultDisarm();
QOR_PLATFORM_API int FaultCallCount();
QOR_PLATFORM_API const std::vector<std::string>& FaultTrace();
QOR_PLATFORM_API int FaultsInjected();
QOR_PLATFORM_API bool FaultShouldFail(const char* operation);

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
