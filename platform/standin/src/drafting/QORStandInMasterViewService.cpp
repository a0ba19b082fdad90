// The annotation services' component factory, and the master-view service
// answering from what the model records for each view.
#include "QORITPSView.h"
#include "QORMasterViewModel.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORTPSInstantiateComponent.h"

namespace {

class QORStandInMasterViewService : public QORStandInUnknown<QORITPSMasterViewService> {
 public:
  QORStandInMasterViewService() : QORStandInUnknown("QORTPSMasterViewService") {}

  HRESULT GetMasterView(QORITPSView* view, IUnknown** master) override {
    // Checked before the gate so that the output can be nulled first; a gate failure then never
    // leaves an old pointer behind.
    if (!master) return E_FAIL;
    *master = nullptr;
    if (QORStandInGate::Fails("QORITPSMasterViewService", "GetMasterView")) return E_FAIL;
    QORModelObject* model = QORModelOf(view);
    if (!model) return E_FAIL;
    const QORMasterViewModel* data = model->FindData<QORMasterViewModel>();
    // S_FALSE means the view is known but has no master. A view without a model is an error
    // instead.
    if (!data || !data->master) return S_FALSE;
    // The caller receives a reference of its own and must release it; the model keeps the one it
    // holds.
    data->master->AddRef();
    *master = data->master.get();
    return S_OK;
  }
};

}  // namespace

extern "C" HRESULT QORTPSInstantiateComponent(QORTPSComponent code, IUnknown** component) {
  if (!component) return E_FAIL;
  *component = nullptr;
  if (QORStandInGate::Fails("QORTPSInstantiateComponent")) return E_FAIL;
  // Only the master-view code is served. Other codes get E_NOTIMPL with the output already null.
  if (code != QORTPSComponentMasterView) return E_NOTIMPL;
  *component = QORStandInNewObject<QORStandInMasterViewService>();
  return *component ? S_OK : E_OUTOFMEMORY;
}
