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

// A value appended to `text` exactly as JsonText writes it, straight into
// it: numbers, strings and the arrays and objects made of them without a
// string of their own each.
void AppendJson(std::string& text, const Json& value);
// A number as JsonText writes it: an integer's digits; a double with the
// library's own digits and layout ("1.0", "1e+16", "1e-05"), null when not
// finite.
void AppendJsonNumber(std::string& text, int64_t value);
void AppendJsonNumber(std::string& text, uint64_t value);
void AppendJsonNumber(std::string& text, double value);

// {"written": [...], "actions": [...], "selection": [...]}, each there when not empty.
Json EffectsJson(const Effects& effects);

// What the ledger held: [{"class": ..., "objects": n, "references": n}, ...].
Json AliveJson(const std::vector<QORStandIn::AuditRow>& rows);
std::vector<QORStandIn::AuditRow> AliveFromJson(const Json& rows);

}  // namespace kevhost

#endif
