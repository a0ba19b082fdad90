// The annotation services' component factory and the master-view service it
// gives for QORTPSComponentMasterView.
#ifndef QORTPSInstantiateComponent_h
#define QORTPSInstantiateComponent_h

#include "IUnknown.h"

class QORITPSView;

enum QORTPSComponent : int {
  QORTPSComponentMasterView = 45,
};

// Sets `component` to a new reference to the annotation component with that
// code, or leaves it null (unknown code, or the service cannot be made).
extern "C" QOR_PLATFORM_API HRESULT QORTPSInstantiateComponent(QORTPSComponent code,
                                                               IUnknown** component);

// The master-view service, a plain IUnknown-style object (code 45).
class QOR_PLATFORM_API QORITPSMasterViewService : public IUnknown {
 public:
  // Sets `master` to a new reference to the view's master view object, or
  // leaves it null when the view has none.
  virtual HRESULT GetMasterView(QORITPSView* view, IUnknown** master) = 0;

 protected:
  ~QORITPSMasterViewService() = default;
};

#endif
