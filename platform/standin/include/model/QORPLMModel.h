// The stand-in's PLM repository: components of the late types below, the
// data their interfaces answer from, and the session's open service.
//
// Every component (a part, a document, a requirement) answers
// QORIPLMComponent and QORIInstance; a document also QORIPLMDmtDocument,
// a requirement also QORIReqEntity. Deny any of them with Withhold.
#ifndef QORPLMModel_h
#define QORPLMModel_h

#include "QORModel.h"
#include "QORVar.h"

#include <map>
#include <string>
#include <vector>

inline constexpr const char* kQORPLMPart = "QORPLMPart";
inline constexpr const char* kQORPLMDocument = "QORPLMDocument";
inline constexpr const char* kQORPLMRequirement = "QORPLMRequirement";

struct QOR_PLATFORM_API QORPLMComponentModel : QORModelData {
  static constexpr const char* kSlot = "QORIPLMComponent";
  // Whether GetIdentificator gives one; it identifies the component by its id.
  bool hasIdentificator = true;
  // GetIdentificator answers a failure even when it hands one out.
  bool identificatorAnswersFailure = false;
  // Instance attribute values by name, such as "V_usage"; a missing name has no value.
  std::map<std::string, std::string> attributes;
  // What the parent query gives for the component, in order: a parent
  // component, or null for a result the repository could not give.
  std::vector<QORBaseUnknown_var> parents;
};

struct QOR_PLATFORM_API QORPLMDocumentModel : QORModelData {
  static constexpr const char* kSlot = "QORIPLMDmtDocument";
  bool hasFile = true;       // whether GetFile gives a file object
  std::string storedPath;    // what GetFilePath sets
  int pathState = 0;         // what GetFilePath answers (1: to be resolved)
  std::string resolvedPath;  // what ResolveFilePath sets
};

namespace QORStandIn {
// Whether the session has an open service (it has one after every reset).
QOR_PLATFORM_API void SetOpenServicesPresent(bool present);
// What OpenObjects answers (S_OK after every reset); on failure it opens nothing.
QOR_PLATFORM_API void SetOpenObjectsResult(HRESULT result);
}  // namespace QORStandIn

#endif
