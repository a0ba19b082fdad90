#include "Registrations.h"

#include "ModuleLoader.h"
#include "Output.h"
#include "QORMetaClass.h"
#include "QORStandIn.h"

namespace kevhost {
namespace {

// Each registration as a record, in the order the module made them.
std::vector<Json> Records() {
  std::vector<Json> records;
  int row = 0;
  for (const QORStandIn::Registration& r : QORStandIn::Registrations()) {
    Json record = {{"record", "registration"}, {"row", ++row}};
    // An identifier registration has no interfaceMeta, and its classMeta then describes the
    // interface itself. Both branches read classMeta, so it must be set.
    if (r.interfaceMeta) {
      record["kind"] = "extension";
      record["class"] = r.classMeta->GetName();
      record["interface"] = r.interfaceMeta->GetName();
      record["creation"] = SymbolName(reinterpret_cast<const void*>(r.create));
    } else {
      record["kind"] = "identifier";
      record["interface"] = r.classMeta->GetName();
      record["framework"] = r.classMeta->GetFWname();
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::string RegistrationsTable() {
  std::string text =
      "#\tclass or interface\tinterface registered\tcreation function or framework\n";
  for (const Json& r : Records()) {
    // The two kinds carry different keys, and looking up an absent key in a const Json is
    // undefined behaviour, so each conditional below reads only a key its kind has.
    const bool extension = r["kind"] == "extension";
    text += std::to_string(r["row"].get<int>()) + "\t" +
            (extension ? r["class"] : r["interface"]).get<std::string>() + "\t" +
            (extension ? r["interface"].get<std::string>() : std::string("(identifier)")) + "\t" +
            (extension ? r["creation"] : r["framework"]).get<std::string>() + "\n";
  }
  return text;
}

std::string RegistrationsJsonLines() {
  std::string text;
  for (const Json& r : Records()) text += JsonText(r) + "\n";
  return text;
}

}  // namespace kevhost
