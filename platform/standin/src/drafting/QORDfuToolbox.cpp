/*
 * Finds the view that stands behind an object. An extraction view is first replaced by the first
 * view in its list, and the wanted interface is then taken from what was found. The public entries
 * ask the gate and pass the work to helpers that don't, so a lookup made inside another operation
 * isn't gated a second time.
 */
#include "QORDfuToolbox.h"

#include "QORStandIn.h"
#include "QORStandInDrafting.h"
#include "QORStandInGate.h"
#include "QORTPSExtractionViewModel.h"

QORBaseUnknown* QORStandInFirstViewUnder(QORBaseUnknown* extractionView) {
  QORModelObject* model = QORModelOf(extractionView);
  const QORTPSExtractionViewModel* data =
      model ? model->FindData<QORTPSExtractionViewModel>() : nullptr;
  if (!data) return nullptr;
  // Null entries are skipped, so the first usable view may sit later in the list.
  for (const QORBaseUnknown_var& view : data->views)
    if (view) return view.get();
  return nullptr;
}

QORIView_var QORStandInDraftingViewOf(QORBaseUnknown* object) {
  QORModelObject* model = QORModelOf(object);
  // If the list has no usable view, object becomes null and the extraction view itself is not
  // tried.
  if (model && model->FindData<QORTPSExtractionViewModel>())
    object = QORStandInFirstViewUnder(object);
  return QORIView_var(object);
}

QORIView_var QORDfuToolbox::GetDraftingView(QORBaseUnknown* object) {
  if (QORStandInGate::Fails("QORDfuToolbox::GetDraftingView")) return {};
  return QORStandInDraftingViewOf(object);
}

QORITPSView* QORDfuToolbox::GetFirstViewUnderExtractionView(QORBaseUnknown* extractionView) {
  if (QORStandInGate::Fails("QORDfuToolbox::GetFirstViewUnderExtractionView")) return nullptr;
  return QI_QORITPSViewOf(QORStandInFirstViewUnder(extractionView));
}

QORITPSView* QORDfuToolbox::QI_QORITPSView(QORBaseUnknown* object) {
  if (QORStandInGate::Fails("QORDfuToolbox::QI_QORITPSView")) return nullptr;
  return QI_QORITPSViewOf(object);
}

QORITPSView* QORDfuToolbox::QI_QORITPSViewOf(QORBaseUnknown* object) {
  void* view = nullptr;
  // By the COM rule a successful query adds a reference, which passes to the caller.
  if (!object || object->QueryInterface(IID_QORITPSView, &view) < 0) return nullptr;
  return static_cast<QORITPSView*>(view);
}
