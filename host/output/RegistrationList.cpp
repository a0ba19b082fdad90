#include "RegistrationList.h"

namespace kevhost {

std::string RegistrationList(const std::vector<Registration>& registrations) {
  std::string text;
  int row = 0;
  for (const Registration& r : registrations)
    text += std::to_string(++row) + '\t' + r.className + '\t' +
            (r.interface.empty() ? "(identifier)" : r.interface) + '\t' + r.target + '\n';
  return text;
}

}  // namespace kevhost
