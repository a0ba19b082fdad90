// The platform's QORIAlias of annotation views and extraction views.
#include "QORIAlias.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Reads and writes the alias kept in the QORAliasModel of an annotation or extraction view, noting
// each completed write in the effects record.
extern "C" const IID IID_QORIAlias = {0x5E0C7001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x70, 0x01}};
QORMetaClass* QORIAlias::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIAlias, "QORIAlias");
  return meta;
}
QORIAlias::~QORIAlias() = default;

namespace {

class QORStandInAlias : public QORStandInExtension<QORStandInAlias, QORIAlias> {
 public:
  static constexpr const char* kClassName = "QORStandInAlias";

  QORUnicodeString GetAliasName() override {
    // A failed read gives a default-constructed string, since there is no status to return.
    if (QORStandIn::FaultShouldFail("QORIAlias::GetAliasName")) return QORUnicodeString();
    return Model().Data<QORAliasModel>().alias;
  }

  HRESULT SetAliasName(const QORUnicodeString& name) override {
    // Failing here, before the assignment, keeps the old alias and leaves no effect behind.
    if (QORStandIn::FaultShouldFail("QORIAlias::SetAliasName")) return E_FAIL;
    Model().Data<QORAliasModel>().alias = name;
    QORStandIn::RecordEffect(Model(), "alias", name.ConvertToUTF8());
    return S_OK;
  }
};

// The comma expression files the class under both view types during static initialization; its
// value is always true.
const bool kFiled = (QORStandInAlias::FileFor("QORTPSView"),
                     QORStandInAlias::FileFor("QORTPSExtractionView"), true);

}  // namespace
