// The platform's QORIBuildPath of annotation views and extraction views: the
// object's path is the context's path with the object as its leaf.
#include "QORIBuildPath.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInBuildPath final : public QORStandInExtension<QORStandInBuildPath, QORIBuildPath> {
 public:
  static constexpr const char* kClassName = "QORStandInBuildPath";

  HRESULT BuildObjectPath(QORPathElement* context, QORPathElement** path) override {
    if (!path) return E_FAIL;
    *path = nullptr;
    if (QORStandInGate::Fails("QORIBuildPath", "BuildObjectPath")) return E_FAIL;
    QORPathElement* built = context ? QORStandInNewObject<QORPathElement>(*context)
                                    : QORStandInNewObject<QORPathElement>();
    if (!built) return E_OUTOFMEMORY;
    // The context may lead to the object already (the object is being edited).
    if (!built->Leaf() || !built->Leaf()->IsEqual(&Model())) built->AddChild(&Model());
    *path = built;
    return S_OK;
  }
};

const QORStandInRegistration<QORStandInBuildPath> kRegisteredBuildPath{"QORTPSView",
                                                                       "QORTPSExtractionView"};

}  // namespace
