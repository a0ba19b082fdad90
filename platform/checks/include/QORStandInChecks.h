// The stand-in's checks: the live-object ledger, the quarantine of freed
// objects and fault injection at every platform call. Compiled into the
// stand-in only when the build option QOR_STANDIN_CHECKS is on; without it
// the same functions answer that nothing was built (ChecksBuilt() false,
// every list empty, the audit clean, nothing counted). Tests, the host and
// benchmarks include this header, the module never does.
#ifndef QORStandInChecks_h
#define QORStandInChecks_h

#include "QORPlatformTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QORStandIn {

// Whether this build of the stand-in has its checks; when not, every other
// function here does nothing and answers empty.
QOR_PLATFORM_API bool ChecksBuilt();

// ---- Live-object ledger -------------------------------------------------
struct LiveObject {
  std::string className;
  int refs;
};
QOR_PLATFORM_API std::vector<LiveObject> LiveObjects();
// Geometry values (planes, points) allocated from the platform heap and not yet freed.
QOR_PLATFORM_API std::vector<std::string> LiveGeometry();
// How many objects and geometry values are alive: the sizes of both lists,
// without making them.
QOR_PLATFORM_API size_t LiveCount();
// How many reference-counted objects were made since the process began,
// whether or not they are alive still: what a step that makes none must
// leave as it was.
QOR_PLATFORM_API size_t ObjectsMade();
// Per class, in name order: objects alive and the references they hold.
// Geometry values count under their kind followed by " (platform heap)".
struct AuditRow {
  std::string className;
  int objects;
  int refs;
};
QOR_PLATFORM_API std::vector<AuditRow> AuditRows();
// One line per row of AuditRows(); empty when clean.
QOR_PLATFORM_API std::string AuditTable();
QOR_PLATFORM_API bool AuditClean();
// While on, freed objects keep their memory (marked dead) so that a late
// AddRef or Release on them stops the program instead of corrupting memory.
QOR_PLATFORM_API void SetQuarantine(bool on);
QOR_PLATFORM_API void FlushQuarantine();

// ---- The world's digest ---------------------------------------------------
// What the world holds that a later platform call can see, or that letting
// the world go can leave behind, folded into numbers, one per part. Two
// processes forked from the same start whose digests are equal answer every
// later call alike and leave the same behind. No part holds an address, so
// the digest is the same in every such process; what the checks record of
// their own (calls counted, arguments, faults injected) is not in it, nor
// what the logs ever captured (MessagesSeen). The ledger keeps each live
// object's part and folds again only the objects entered, referenced,
// released or changed since the last digest; the logs and the effects log
// are folded as they grow (and again once emptied), the live geometry
// values again only once one was made or let go; so that a digest costs what
// changed since rather than a walk over the world.
struct WorldDigest {
  // The live objects, each its class and reference count (a set: which of
  // two objects of a class holds a reference is the model's part), and the
  // live geometry values, each its kind.
  uint64_t objects = 0;
  // The model's components: late type, id, reference count, denied
  // interfaces, the kinds of data they hold and what the platform's
  // operations changed in them.
  uint64_t model = 0;
  // The session: editor, selection and active path, frame context, command
  // headers, settings, the PLM session, ties.
  uint64_t session = 0;
  // What the logs hold that was not cleared yet, and the development stage.
  uint64_t logs = 0;
  // The effects log.
  uint64_t effects = 0;
  bool operator==(const WorldDigest& other) const {
    return objects == other.objects && model == other.model && session == other.session &&
           logs == other.logs && effects == other.effects;
  }
  bool operator!=(const WorldDigest& other) const { return !(*this == other); }
  // Whether two worlds answer every later call alike, whatever their effects
  // logs held: the platform's services only append to that log and never
  // read it back, so what it held tells nothing of what a later call does,
  // and what a later call appends is that call's own output.
  bool AnswersAlike(const WorldDigest& other) const {
    return objects == other.objects && model == other.model && session == other.session &&
           logs == other.logs;
  }
};
QOR_PLATFORM_API WorldDigest DigestWorld();
// The same, every live object folded again: what DigestWorld's kept parts
// must always agree with.
QOR_PLATFORM_API WorldDigest DigestWorldAfresh();

// ---- Fault injection ----------------------------------------------------
// Every platform operation that the module calls first asks whether it is to
// fail, giving its name; a true answer makes it answer its failure (null, an
// error code, nothing found).
enum class FaultMode { Transient, Persistent };
// Counts (and names) platform calls from now on, failing none.
QOR_PLATFORM_API void FaultRecord();
// Counts platform calls from now on and fails call number `call` (from 1):
// only that one when transient, that one and all later ones when persistent.
QOR_PLATFORM_API void FaultArm(int call, FaultMode mode);
// Stops counting.
QOR_PLATFORM_API void FaultDisarm();
QOR_PLATFORM_API int FaultCallCount();
// A platform call as its gate handed it over: an interface's operation
// (interface and operation given, `call` written "QORIName::Operation", or
// "QueryInterface(QORIName)" for a component's query), or a call of the
// platform's own, a service, toolbox or function (interface and operation
// empty, `call` its name).
struct FaultCall {
  std::string call;
  std::string interface;
  std::string operation;
};
// The calls counted since counting last started, in order.
QOR_PLATFORM_API const std::vector<FaultCall>& FaultCalls();
// Their names alone (FaultCall::call).
QOR_PLATFORM_API std::vector<std::string> FaultTrace();
QOR_PLATFORM_API int FaultsInjected();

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

}  // namespace QORStandIn

#endif
