// The master view object that the platform's master-view service names for
// the annotation view an extension extends. Shared by the extensions that
// need it; each reports the outcome from its own source.
#ifndef QORKEVMasterView_h
#define QORKEVMasterView_h

#include "QORBaseUnknown.h"
#include "QORITPSView.h"
#include "QORKEVInterfaces.h"
#include "QORTPSInstantiateComponent.h"

enum class QORKEVMasterLookup {
  Asked,      // the service was asked; `master` holds its answer or null
  NoView,     // the extended object answers no QORITPSView
  NoService,  // the master-view service could not be made
};

// Sets `master` to the master view object, or to null when the service names
// none or was never asked. Every other reference taken here is let go before
// returning: the view's, then the service's.
inline QORKEVMasterLookup QORKEVFindMasterView(QORBaseUnknown& extension, IUnknown_var& master) {
  master.Reset();
  QORITPSView_var view = QORQuery<QORITPSView>(&extension, QORKEVInterfaces::IID_QORITPSView);
  if (!view) return QORKEVMasterLookup::NoView;
  IUnknown_var component;
  QORTPSInstantiateComponent(QORTPSComponentMasterView, component.Receive());
  if (!component) return QORKEVMasterLookup::NoService;
  // Code 45 always gives the master-view service.
  auto& service = static_cast<QORITPSMasterViewService&>(*component);
  service.GetMasterView(view, master.Receive());
  view.Reset();
  component.Reset();
  return QORKEVMasterLookup::Asked;
}

#endif
