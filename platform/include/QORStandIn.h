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

// ---- Arguments ------------------------------------------------------------
// While calls are counted (FaultRecord, FaultArm), the operations whose fixed
// arguments tests pin also record what they received, one line per call in
// the order made, as ArgumentText writes them: ToCreateBOA (object, second,
// class meta object, interface identifier, CreateItself), the Tie_ functions
// (their arguments but out pointers; Tie_Release gives the value its flag
// held on entry in place of the flag's address, Tie_Destruct the count),
// QORIPLMDmtDocument::GetFile (the key), QORCSO::Empty and
// QORCSO::AddElement (the mode), QORCommandHeader::GetHeaderFromList
// (identifier and mode). Starting to count empties the record.
QOR_PLATFORM_API std::vector<std::string> ArgumentsOf(const std::string& operation);

// One argument as text: an address ("null" for none), an identifier in its
// registry form, a text in double quotes, a number in decimal.
QOR_PLATFORM_API std::string ArgumentOf(const void* pointer);
QOR_PLATFORM_API std::string ArgumentOf(std::nullptr_t);
QOR_PLATFORM_API std::string ArgumentOf(const GUID& id);
QOR_PLATFORM_API std::string ArgumentOf(const char* text);
QOR_PLATFORM_API std::string ArgumentOf(const std::string& text);
QOR_PLATFORM_API std::string ArgumentOf(long long number);
template <class T>
std::string ArgumentOf(T* pointer) {
  return ArgumentOf(static_cast<const void*>(pointer));
}
template <class R, class... A>
std::string ArgumentOf(R (*function)(A...)) {
  return ArgumentOf(reinterpret_cast<const void*>(function));
}
// The arguments of one call, separated by ", ".
template <class... T>
std::string ArgumentText(const T&... values) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + ArgumentOf(values)), ...);
  return text;
}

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

// ---- World --------------------------------------------------------------
// Services that keep platform-held objects (command headers, settings...)
// register a hook that lets them go; ResetWorld runs the hooks.
QOR_PLATFORM_API void OnReset(void (*hook)());
QOR_PLATFORM_API void ResetWorld();

}  // namespace QORStandIn

#endif
