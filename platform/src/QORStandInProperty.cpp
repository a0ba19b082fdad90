// The platform's QORIProperty of annotation views.
#include "QORIProperty.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Stores named values on annotation views in the map of QORPropertyModel, keyed by the UTF-8 form
// of the name. Both readers go through Find, and writes go through Values and are also noted in
// the effects record.
extern "C" const IID IID_QORIProperty = {0x5E0C7004, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x70, 0x04}};
QORMetaClass* QORIProperty::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIProperty, "QORIProperty");
  return meta;
}
QORIProperty::~QORIProperty() = default;

namespace {

class QORStandInProperty : public QORStandInExtension<QORStandInProperty, QORIProperty> {
 public:
  static constexpr const char* kClassName = "QORStandInProperty";

  int HasProperty(const QORUnicodeString& name) override {
    if (QORStandIn::FaultShouldFail("QORIProperty::HasProperty")) return 0;
    // Tests for the entry, not its content, so a property set to an empty value still counts as
    // present.
    return Find(name) ? 1 : 0;
  }

  CORBAAny GetPropertyValue(const QORUnicodeString& name) override {
    if (QORStandIn::FaultShouldFail("QORIProperty::GetPropertyValue")) return CORBAAny();
    const CORBAAny* value = Find(name);
    // A missing property and an injected fault both give a default CORBAAny; HasProperty tells a
    // missing entry from one stored empty.
    return value ? *value : CORBAAny();
  }

  HRESULT SetPropertyValue(const QORUnicodeString& name, const CORBAAny& value) override {
    if (QORStandIn::FaultShouldFail("QORIProperty::SetPropertyValue")) return E_FAIL;
    // Adds the name or replaces its earlier value.
    Values()[name.ConvertToUTF8()] = value;
    QORStandIn::RecordEffect(Model(), "property " + name.ConvertToUTF8(), QORStandIn::DescribeAny(value));
    return S_OK;
  }

 private:
  std::map<std::string, CORBAAny>& Values() const { return Model().Data<QORPropertyModel>().values; }
  // The pointer leads into the map itself, so it holds only while that entry exists; null means no
  // property data or no such name.
  const CORBAAny* Find(const QORUnicodeString& name) const {
    const QORPropertyModel* data = Model().FindData<QORPropertyModel>();
    if (!data) return nullptr;
    auto it = data->values.find(name.ConvertToUTF8());
    return it == data->values.end() ? nullptr : &it->second;
  }
};

const bool kFiled = (QORStandInProperty::FileFor("QORTPSView"), true);

}  // namespace
