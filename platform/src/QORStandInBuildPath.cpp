// The platform's QORIBuildPath of annotation views and extraction views: the
// object's path is the context's path with the object as its leaf.
#include "QORIBuildPath.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

extern "C" const IID IID_QORIBuildPath = {0x5E0C7002, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x70, 0x02}};
QORMetaClass* QORIBuildPath::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIBuildPath, "QORIBuildPath");
  return meta;
}
QORIBuildPath::~QORIBuildPath() = default;

namespace {

class QORStandInBuildPath : public QORStandInExtension<QORStandInBuildPath, QORIBuildPath> {
 public:
  static constexpr const char* kClassName = "QORStandInBuildPath";

  HRESULT BuildObjectPath(QORPathElement* context, QORPathElement** path) override {
    if (!path) return E_FAIL;
    *path = nullptr;
    if (QORStandIn::FaultShouldFail("QORIBuildPath::BuildObjectPath")) return E_FAIL;
    QORPathElement* built = context ? QORStandInNewObject<QORPathElement>(*context)
                                    : QORStandInNewObject<QORPathElement>();
    if (!built) return E_OUTOFMEMORY;
    // The context may lead to the object already (the object is being edited).
    if (!built->Leaf() || !built->Leaf()->IsEqual(&Model())) built->AddChild(&Model());
    *path = built;
    return S_OK;
  }
};

const bool kFiled = (QORStandInBuildPath::FileFor("QORTPSView"),
                     QORStandInBuildPath::FileFor("QORTPSExtractionView"), true);

}  // namespace
