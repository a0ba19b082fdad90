// The checks' functions in a build without them (QOR_STANDIN_CHECKS off):
// each answers that nothing was built, so that a caller asks ChecksBuilt()
// instead of compiling itself two ways.
#include "QORStandInChecks.h"

namespace QORStandIn {

bool ChecksBuilt() { return false; }

std::vector<LiveObject> LiveObjects() { return {}; }
std::vector<std::string> LiveGeometry() { return {}; }
size_t LiveCount() { return 0; }
size_t ObjectsMade() { return 0; }
std::vector<AuditRow> AuditRows() { return {}; }
std::string AuditTable() { return {}; }
bool AuditClean() { return true; }
void SetQuarantine(bool) {}
void FlushQuarantine() {}

WorldDigest DigestWorld() { return {}; }
WorldDigest DigestWorldAfresh() { return {}; }

void FaultRecord() {}
void FaultArm(int, FaultMode) {}
void FaultDisarm() {}
int FaultCallCount() { return 0; }
const std::vector<FaultCall>& FaultCalls() {
  static const std::vector<FaultCall> none;
  return none;
}
std::vector<std::string> FaultTrace() { return {}; }
int FaultsInjected() { return 0; }

std::vector<std::string> ArgumentsOf(const std::string&) { return {}; }
std::string ArgumentOf(const void*) { return {}; }
std::string ArgumentOf(std::nullptr_t) { return {}; }
std::string ArgumentOf(const GUID&) { return {}; }
std::string ArgumentOf(const char*) { return {}; }
std::string ArgumentOf(const std::string&) { return {}; }
std::string ArgumentOf(long long) { return {}; }

}  // namespace QORStandIn
