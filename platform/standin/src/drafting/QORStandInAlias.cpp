// The platform's QORIAlias of annotation views and extraction views.
#include "QORAliasModel.h"
#include "QORIAlias.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORStandInState.h"

// Written as UTF-8, the same form in which SetAliasName records the effect.
void QORAliasModel::Describe(QORStandInStateWriter& state) const {
  state.Add(alias.ConvertToUTF8());
}

namespace {

class QORStandInAlias final : public QORStandInExtension<QORStandInAlias, QORIAlias> {
 public:
  static constexpr const char* kClassName = "QORStandInAlias";

  QORUnicodeString GetAliasName() override {
    if (QORStandInGate::Fails("QORIAlias", "GetAliasName")) return QORUnicodeString();
    // Returned by value, so a caller who edits the string doesn't change the model; that takes
    // SetAliasName.
    return Model().Data<QORAliasModel>().alias;
  }

  HRESULT SetAliasName(const QORUnicodeString& name) override {
    if (QORStandInGate::Fails("QORIAlias", "SetAliasName")) return E_FAIL;
    QORAliasModel& data = Model().Data<QORAliasModel>();
    // The preset answer is checked first. Unless it is S_OK, the old alias stays and no effect is
    // recorded.
    if (data.setResult != S_OK) return data.setResult;
    data.alias = name;
    QORStandIn::RecordEffect(Model(), "alias", name.ConvertToUTF8());
    return S_OK;
  }
};

// One class serves both types, each object keeping its alias in its own model data.
const QORStandInRegistration<QORStandInAlias> kRegisteredAlias{"QORTPSView",
                                                               "QORTPSExtractionView"};

}  // namespace
