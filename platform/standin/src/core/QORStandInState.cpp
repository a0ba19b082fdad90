// The describers of the services' state, and how an object is told from another.
#include "QORStandInState.h"

#include "QORModel.h"

#include <unordered_map>

namespace {

std::vector<std::pair<const char*, QORStandInDescribe>>& Describers() {
  static auto* describers =
      new std::vector<std::pair<const char*, QORStandInDescribe>>;  // lives as long as the process
  return *describers;
}

}  // namespace

QORStandInStateDescriber::QORStandInStateDescriber(const char* name, QORStandInDescribe describe) {
  Describers().emplace_back(name, describe);
}

const std::vector<std::pair<const char*, QORStandInDescribe>>& QORStandInStateDescribers() {
  return Describers();
}

uint64_t QORStandInStateWriter::NameValue(const char* name) {
  static auto& values =
      *new std::unordered_map<const char*, uint64_t>;  // lives as long as the process
  const auto [found, made] = values.try_emplace(name, 0);
  if (made) {
    QORStandInStateWriter text;
    text.Add(name);
    found->second = text.Value();
  }
  return found->second;
}

void QORStandInStateWriter::AddObject(const QORBaseUnknown* object) {
  if (!object) return Add("null");
  if (const QORModelObject* model = QORModelOf(const_cast<QORBaseUnknown*>(object))) {
    AddName(model->LateType());
    return Add(model->Id());
  }
  AddName(object->IsA());
}
