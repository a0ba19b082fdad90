// The platform's QORIProperty of annotation views.
#include "QORIProperty.h"
#include "QORPropertyModel.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORStandInState.h"

void QORPropertyModel::Describe(QORStandInStateWriter& state) const {
  // The count comes first, so the number of name and value pairs that follow is known.
  state.Add(values.size());
  for (const auto& [name, value] : values) {
    state.Add(name);
    state.Add(QORStandIn::DescribeAny(value));
  }
}

namespace {

class QORStandInProperty final : public QORStandInExtension<QORStandInProperty, QORIProperty> {
 public:
  static constexpr const char* kClassName = "QORStandInProperty";

  int HasProperty(const QORUnicodeString& name) override {
    if (QORStandInGate::Fails("QORIProperty", "HasProperty")) return 0;
    // Tells whether a value is stored, even an empty one.
    return Find(name) ? 1 : 0;
  }

  CORBAAny GetPropertyValue(const QORUnicodeString& name) override {
    if (QORStandInGate::Fails("QORIProperty", "GetPropertyValue")) return CORBAAny();
    const CORBAAny* value = Find(name);
    // A missing property and a stored empty value look the same here; HasProperty tells them
    // apart.
    return value ? *value : CORBAAny();
  }

  HRESULT SetPropertyValue(const QORUnicodeString& name, const CORBAAny& value) override {
    if (QORStandInGate::Fails("QORIProperty", "SetPropertyValue")) return E_FAIL;
    QORPropertyModel& data = Model().Data<QORPropertyModel>();
    const auto answer = data.setResults.find(name.ConvertToUTF8());
    // Results are preset by name, so one property can refuse a change while others accept it. A
    // name with no entry is accepted, and a refused one keeps its old value and leaves no effect.
    if (answer != data.setResults.end() && answer->second != S_OK) return answer->second;
    // Adds the property if it is new and otherwise replaces its value.
    data.values[name.ConvertToUTF8()] = value;
    QORStandIn::RecordEffect(Model(), "property " + name.ConvertToUTF8(),
                             QORStandIn::DescribeAny(value));
    return S_OK;
  }

 private:
  // The pointer leads into the model's own map, so use it before the map changes. Null covers both
  // an object without property data and an unknown name.
  const CORBAAny* Find(const QORUnicodeString& name) const {
    const QORPropertyModel* data = Model().FindData<QORPropertyModel>();
    if (!data) return nullptr;
    auto it = data->values.find(name.ConvertToUTF8());
    return it == data->values.end() ? nullptr : &it->second;
  }
};

const QORStandInRegistration<QORStandInProperty> kRegisteredProperty{"QORTPSView"};

}  // namespace
