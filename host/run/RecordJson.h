// The JSON form of a run's records: the one the JSON Lines show, and the one
// in which a sweep's child processes hand their runs back, read back here.
#ifndef RecordJson_h
#define RecordJson_h

#include "QORStandInChecks.h"
#include "Results.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kevhost {

// The request's members appended to `record`: "request", "object",
// "interface", "operation", "result", "hresult", "out", "assertions",
// "effects", "printed", and "trace" when traced.
Json RequestJson(const RequestResult& r, Json record = Json::object());
// The same members appended as JSON text to `text`, each one as
// `,"KEY":VALUE`, as RequestJson's record would be written: for the JSON
// Lines of a large run, without a document per record.
void AppendRequestJson(std::string& text, const RequestResult& r);
RequestResult RequestFromJson(const Json& record);

// {"written": [...], "actions": [...], "selection": [...]}, each there when not empty.
Json EffectsJson(const Effects& effects);

// What the ledger held: [{"class": ..., "objects": n, "references": n}, ...].
// An assertion line with the source line of its check written {line}, in
// its short form "FILE(LINE)" and in its long one "[File: FILE:  LINE]":
// two builds of the module place their checks each on lines of its own.
std::string WithAnySourceLine(const std::string& assertion);

Json AliveJson(const std::vector<QORStandIn::AuditRow>& rows);
std::vector<QORStandIn::AuditRow> AliveFromJson(const Json& rows);

}  // namespace kevhost

#endif
