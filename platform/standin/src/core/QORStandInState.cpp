// The describers of the services' state, and how an object is told from another.
#include "QORStandInState.h"

#include "QORModel.h"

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

void QORStandInStateWriter::AddObject(const QORBaseUnknown* object) {
  if (!object) return Add("null");
  if (const QORModelObject* model = QORModelOf(const_cast<QORBaseUnknown*>(object))) {
    Add(model->LateType());
    return Add(model->Id());
  }
  Add(object->IsA());
}
