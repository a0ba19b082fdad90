// Identifiers, meta objects and key functions of the platform interfaces,
// one row each in QORInterfaces.def. Each interface's destructor is defined
// here so that its table and type information live in the platform library
// alone.
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIAdpPLMIdentificator.h"
#include "QORIAlias.h"
#include "QORIBuildPath.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewText.h"
#include "QORIDbsViewTextAccess.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDft3DViewContext.h"
#include "QORIDftCheckableObject.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDftReframeAreaDefinition.h"
#include "QORIDrawing.h"
#include "QORIDrwEltInView.h"
#include "QORIDrwViewEditProperties.h"
#include "QORIInstance.h"
#include "QORIKEVSet.h"
#include "QORIKEVView.h"
#include "QORIPLMComponent.h"
#include "QORIPLMDmtDocument.h"
#include "QORIPLMDmtFile.h"
#include "QORIPLMOpen.h"
#include "QORIProperty.h"
#include "QORIReqEntity.h"
#include "QORISheet.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"
#include "QORIView.h"
#include "QORIViewNameOwner.h"

#include "QORMetaClass.h"
#include "QORStandIn.h"
#include "QORStandInInterfaces.h"

QORMetaClass* QORStandInInterfaceMeta(const IID* iid, const char* name) {
  return new QORMetaClass(iid, name, QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_INTERFACE);
}

// One interface: its identifier, its meta object (made on first use, found
// by identifier), and its key destructor.
#define QOR_INTERFACE(Name, d1, d2, d3, b0, b1, b2, b3, b4, b5, b6, b7)             \
  extern "C" const IID IID_##Name = {d1, d2, d3, {b0, b1, b2, b3, b4, b5, b6, b7}}; \
  QORMetaClass* Name::MetaObject() {                                                \
    static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_##Name, #Name);        \
    return meta;                                                                    \
  }                                                                                 \
  Name::~Name() = default;
#include "QORInterfaces.def"

namespace {

struct NamedInterface {
  const char* name;
  const IID* iid;
};

#define QOR_INTERFACE(Name, ...) {#Name, &IID_##Name},
const NamedInterface kInterfaces[] = {
#include "QORInterfaces.def"
};

}  // namespace

namespace QORStandIn {

const IID* InterfaceNamed(const std::string& name) {
  for (const NamedInterface& i : kInterfaces)
    if (name == i.name) return i.iid;
  return nullptr;
}

const char* InterfaceName(const IID& iid) {
  for (const NamedInterface& i : kInterfaces)
    if (*i.iid == iid) return i.name;
  return nullptr;
}

}  // namespace QORStandIn
