// Settings repositories held by the platform for the session; a reset forgets them.
#include "QORSysSettingRepository.h"

#include "QORStandIn.h"
#include "QORStandInGate.h"
#include "QORStandInSession.h"
#include "QORStandInState.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Holds named repositories, each a map from attribute name to a list of integers, in one
// process-wide map that owns them. DefineSettingRepository, SetSetting and RemoveSetting reach a
// repository through Define, which creates it when absent, while GetRepository only looks it up.
// ReadAttr then copies values out of the repository it is called on.
class Repository : public QORSysSettingRepository {
 public:
  std::map<std::string, std::vector<int>, std::less<>> attrs;
};

using Repositories = std::map<std::string, std::unique_ptr<Repository>, std::less<>>;

Repositories& World() {
  static Repositories* world = [] {
    auto* w = new Repositories;
    // Clearing destroys the repositories, so a pointer from GetRepository must not be used after a
    // reset.
    QORStandIn::OnReset([] { World().clear(); });
    return w;
  }();
  return *world;
}

// Sorted maps make the digest independent of insertion order, and each size written first keeps
// neighbouring lists apart.
void DescribeSettings(QORStandInStateWriter& state) {
  state.Add(World().size());
  for (const auto& [name, repository] : World()) {
    state.Add(name);
    state.Add(repository->attrs.size());
    for (const auto& [attribute, values] : repository->attrs) {
      state.Add(attribute);
      state.Add(values.size());
      for (int value : values) state.Add(value);
    }
  }
}
const QORStandInStateDescriber kDescribeSettings{"settings", &DescribeSettings};

Repository& Define(const char* name) {
  // Indexing inserts a null pointer for a new name, which the next line fills.
  std::unique_ptr<Repository>& slot = World()[name];
  if (!slot) slot = std::make_unique<Repository>();
  return *slot;
}

}  // namespace

QORSysSettingRepository* QORSysSettingRepository::GetRepository(const char* name, int) {
  if (QORStandInGate::Fails("QORSysSettingRepository::GetRepository")) return nullptr;
  if (!name) return nullptr;
  const auto found = World().find(std::string_view(name));
  return found == World().end() ? nullptr : found->second.get();
}

int QORSysSettingRepository::ReadAttr(const char* name, int values[], int count) {
  if (QORStandInGate::Fails("QORSysSettingRepository::ReadAttr")) return 0;
  if (!name || !values || count <= 0) return 0;
  // The cast holds for pointers from GetRepository, since the map stores only Repository objects.
  const auto& attrs = static_cast<Repository*>(this)->attrs;
  const auto found = attrs.find(std::string_view(name));
  if (found == attrs.end()) return 0;
  // With three stored values, a count of 2 copies two; a count of 5 copies three and leaves the
  // rest of the array untouched.
  const int read = std::min(count, static_cast<int>(found->second.size()));
  std::copy_n(found->second.begin(), read, values);
  return read;
}

namespace QORStandIn {

void DefineSettingRepository(const char* repository) { Define(repository); }

void SetSetting(const char* repository, const char* attribute, std::vector<int> values) {
  // Replaces the attribute's whole previous list.
  Define(repository).attrs[attribute] = std::move(values);
}

void RemoveSetting(const char* repository, const char* attribute) {
  auto& attrs = Define(repository).attrs;
  const auto found = attrs.find(std::string_view(attribute));
  if (found != attrs.end()) attrs.erase(found);
}

}  // namespace QORStandIn
