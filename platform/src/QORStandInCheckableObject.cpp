// The platform's QORIDftCheckableObject of annotation views and extraction views.
#include "QORCheckableModel.h"
#include "QORIDftCheckableObject.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Answers whether a view is checked, from the QORCheckableModel data that its model object may or
// may not carry.
extern "C" const IID IID_QORIDftCheckableObject = {0x5E0C3003, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x33, 0x03}};
QORMetaClass* QORIDftCheckableObject::MetaObject() {
  static QORMetaClass* meta =
      QORStandInInterfaceMeta(&IID_QORIDftCheckableObject, "QORIDftCheckableObject");
  return meta;
}
QORIDftCheckableObject::~QORIDftCheckableObject() = default;

namespace {

class QORStandInCheckableObject
    : public QORStandInExtension<QORStandInCheckableObject, QORIDftCheckableObject> {
 public:
  static constexpr const char* kClassName = "QORStandInCheckableObject";

  unsigned char IsChecked() override {
    if (QORStandIn::FaultShouldFail("QORIDftCheckableObject::IsChecked")) return 0;
    // FindData can come back null, and a view without this data counts as unchecked. The result is
    // therefore 0 for a missing record, for a cleared flag and for an injected fault alike; 1
    // means the data exists and its flag is set.
    const QORCheckableModel* data = Model().FindData<QORCheckableModel>();
    return data && data->checked;
  }
};

const bool kFiled = (QORStandInCheckableObject::FileFor("QORTPSView"),
                     QORStandInCheckableObject::FileFor("QORTPSExtractionView"), true);

}  // namespace
