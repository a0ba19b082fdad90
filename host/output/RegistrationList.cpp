/*
 * Writes the same registrations as a tab-separated table or as JSON records, numbering them from 1
 * in the order given. Without registrations the table is still its header line, while the JSON
 * text is empty.
 */
#include "RegistrationList.h"

#include "Json.h"

namespace kevhost {

std::string RegistrationList(const std::vector<Registration>& registrations) {
  std::string text =
      "#\tclass or interface\tinterface registered\tcreation function or framework\n";
  int row = 0;
  for (const Registration& r : registrations)
    text += std::to_string(++row) + '\t' + r.className + '\t' +
            (r.interface.empty() ? "(identifier)" : r.interface) + '\t' + r.target + '\n';
  return text;
}

std::string RegistrationJsonLines(const std::vector<Registration>& registrations) {
  std::string text;
  int row = 0;
  for (const Registration& r : registrations) {
    Json record = {{"record", "registration"}, {"row", ++row}};
    // An empty interface marks an identifier's registration: className then holds the interface's
    // name and target its framework.
    if (r.interface.empty()) {
      record["kind"] = "identifier";
      record["interface"] = r.className;
      record["framework"] = r.target;
    } else {
      record["kind"] = "extension";
      record["class"] = r.className;
      record["interface"] = r.interface;
      record["creation"] = r.target;
    }
    text += JsonText(record) + "\n";
  }
  return text;
}

}  // namespace kevhost
