// Settings repositories held by the platform for the session; a reset forgets them.
#include "QORSysSettingRepository.h"

#include "QORStandIn.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

using Repositories = std::map<std::string, std::unique_ptr<QORSysSettingRepository>, std::less<>>;

// Keeps named repositories in one map, built on first use and never destroyed; a reset empties it,
// which ends the life of each repository pointer handed out before. Define creates entries, while
// GetRepository only looks them up and gives null for an unknown name.
Repositories& World() {
  static Repositories* world = [] {
    auto* w = new Repositories;
    // The hook calls World() only once a reset runs it; calling it during this initialiser would
    // re-enter the static's own initialisation.
    QORStandIn::OnReset([] { World().clear(); });
    return w;
  }();
  return *world;
}

}  // namespace

QORSysSettingRepository* QORSysSettingRepository::GetRepository(const char* name, int) {
  if (QORStandIn::FaultShouldFail("QORSysSettingRepository::GetRepository")) return nullptr;
  if (!name) return nullptr;
  const auto found = World().find(std::string_view(name));
  return found == World().end() ? nullptr : found->second.get();
}

int QORSysSettingRepository::ReadAttr(const char* name, int values[], int count) {
  if (QORStandIn::FaultShouldFail("QORSysSettingRepository::ReadAttr")) return 0;
  if (!name || !values || count <= 0) return 0;
  const auto found = _attrs.find(std::string_view(name));
  if (found == _attrs.end()) return 0;
  // With three values stored, a count of 5 copies three and returns 3, leaving the caller's last
  // two elements untouched; a count of 2 copies two.
  const int read = std::min(count, static_cast<int>(found->second.size()));
  std::copy_n(found->second.begin(), read, values);
  return read;
}

QORSysSettingRepository& QORSysSettingRepository::Define(const char* name) {
  std::unique_ptr<QORSysSettingRepository>& slot = World()[name];
  // An existing repository keeps its attributes and address.
  if (!slot) slot = std::make_unique<QORSysSettingRepository>();
  return *slot;
}

void QORSysSettingRepository::SetAttr(const char* name, std::vector<int> values) {
  _attrs[name] = std::move(values);
}

void QORSysSettingRepository::RemoveAttr(const char* name) {
  const auto found = _attrs.find(std::string_view(name));
  if (found != _attrs.end()) _attrs.erase(found);
}
