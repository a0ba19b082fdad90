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
// Every distinct message and short assertion captured since the process
// started, in the order first seen; neither ClearLogs nor ResetWorld empties
// them, so that a test can look at everything its run reported.
QOR_PLATFORM_API const std::vector<std::string>& MessagesSeen();
QOR_PLATFORM_API const std::vector<ShortAssertion>& ShortAssertionsSeen();
// Where the error and fatal logs go. By default each message is captured in
// ErrorLog() or AbendLog(), which allocates a line per message; a sink set
// here receives the messages instead and nothing is captured, so that a
// benchmark can count a report's own allocations. Null restores the capture,
// and so does ResetWorld. Short assertions are always captured.
enum class LogKind { Error, Abend };
using LogSink = void (*)(LogKind kind, const char* message);
QOR_PLATFORM_API void SetLogSink(LogSink sink);

// ---- Dictionary -----------------------------------------------------------
// Registrations made with QORFillDictionary, in the order made, with all
// they received. The class form fills classMeta, interfaceMeta, create,
// reserved and mode; the identifier form fills classMeta (the interface's
// meta object), iid, kind and reserved.
struct Registration {
  QORMetaClass* classMeta;
  QORMetaClass* interfaceMeta;
  QORCreateFunction create;
  const IID* iid;
  void* reserved;
  int mode;
  CLSID kind;
};
QOR_PLATFORM_API const std::vector<Registration>& Registrations();
// Every AddDictionary call, in the order made, with its twelve values.
struct DictionaryAddition {
  const IID* iid;
  const CLSID* kind;
  std::string name;
  std::string function;
  void* a;
  QORMetaClass* meta;
  void* b;
  void* c;
  int d, e, f;
  void* g;
};
QOR_PLATFORM_API const std::vector<DictionaryAddition>& DictionaryAdditions();

// ---- Ties -------------------------------------------------------------------
// The platform's record of a tie class, which Tie_Construct answers as the
// class's new tie-cache value; null before the class's first tie.
QOR_PLATFORM_API const void* TieCacheOf(const QORMetaClass* tieMeta);
// Tie_Release sets its delete flag when the count it leaves equals `count`:
// 0 after every reset, -1 never.
QOR_PLATFORM_API void SetTieDeleteFlagAt(int count);

// ---- Interfaces -------------------------------------------------------------
// The platform's interfaces by name, as QORInterfaces.def lists them: the
// identifier of the interface of this name, or null when there is none; and
// the name of the interface of this identifier, or null.
QOR_PLATFORM_API const IID* InterfaceNamed(const std::string& name);
QOR_PLATFORM_API const char* InterfaceName(const IID& iid);

// ---- World --------------------------------------------------------------
// Services that keep platform-held objects (command headers, settings...)
// register a hook that lets them go; ResetWorld runs the hooks.
QOR_PLATFORM_API void OnReset(void (*hook)());
QOR_PLATFORM_API void ResetWorld();

}  // namespace QORStandIn

#endif
