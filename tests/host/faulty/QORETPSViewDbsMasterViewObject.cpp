// The master-view extension of the module, with two faults of its own on
// its failure paths, for the tests of kevhost sweep: without a master-view
// service it keeps a reference on its view that it never gives back, and
// without the view's QORITPSView it stops the process. And on a path that
// fails nothing, for the tests of kevhost reduce: a master view the
// service names keeps a reference it never gives back. The module's other
// sources are built with it into a module of their own.
#include "QORETPSViewDbsMasterViewObject.h"

#include "QORDfuKEVUICreation.h"
#include "QORKEVBaseOf.h"
#include "QORKEVMasterView.h"

#include <cstdlib>

IUnknown* CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject(QORBaseUnknown* object,
                                                                         QORBaseUnknown* second) {
  return QORETPSViewDbsMasterViewObject::Create(object, second);
}

HRESULT QORETPSViewDbsMasterViewObject::GetMasterViewObject(QORBaseUnknown_var& master) {
  IUnknown_var named;
  switch (QORKEVFindMasterView(*this, named)) {
    case QORKEVMasterLookup::NoView:
      std::abort();
    case QORKEVMasterLookup::NoService:
      GetImpl(0)->AddRef();
      return E_UNEXPECTED;
    case QORKEVMasterLookup::Asked:
      break;
  }
  if (!named) {
    master = GetImpl(0);
    return S_OK;
  }
  master = QORKEVBaseOf(named);
  master->AddRef();
  return S_OK;
}
