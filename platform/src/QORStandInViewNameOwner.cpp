// The platform's QORIViewNameOwner: annotation views and extraction views own
// a view name unless a scene withholds it.
#include "QORIViewNameOwner.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

extern "C" const IID IID_QORIViewNameOwner = {0x5E0C3001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x33, 0x01}};
QORMetaClass* QORIViewNameOwner::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIViewNameOwner, "QORIViewNameOwner");
  return meta;
}
QORIViewNameOwner::~QORIViewNameOwner() = default;

namespace {

class QORStandInViewNameOwner
    : public QORStandInExtension<QORStandInViewNameOwner, QORIViewNameOwner> {
 public:
  static constexpr const char* kClassName = "QORStandInViewNameOwner";
};

const bool kFiled = (QORStandInViewNameOwner::FileFor("QORTPSView"),
                     QORStandInViewNameOwner::FileFor("QORTPSExtractionView"), true);

}  // namespace
