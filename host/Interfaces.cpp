/*
 * Turns an interface's name, as text, into the platform's identifier for it, by a linear search of
 * a constant table. The table pairs each name with the address of the matching IID object, and the
 * one public function hands that address on. To make another interface available takes its header
 * above and a row in the table; a name without a row is treated as unknown.
 */
#include "Interfaces.h"

#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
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
#include "QORIDrwEltInView.h"
#include "QORIDrwViewEditProperties.h"
#include "QORIInstance.h"
#include "QORIKEVSet.h"
#include "QORIKEVView.h"
#include "QORIPLMComponent.h"
#include "QORIPLMDmtDocument.h"
#include "QORIProperty.h"
#include "QORIReqEntity.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"
#include "QORIView.h"
#include "QORIViewNameOwner.h"

namespace kevhost {
namespace {

// Holds the identifier's address rather than its value, so the table owns nothing and the IID is
// read only when a caller follows the pointer.
struct NamedInterface {
  const char* name;
  const IID* iid;
};

// The module's interfaces and the platform's interfaces of annotation
// objects, which a scene may deny an object ("lacks").
const NamedInterface kInterfaces[] = {
    {"QORI3DMTooltipItem", &IID_QORI3DMTooltipItem},
    {"QORI3DMTooltipItemLink", &IID_QORI3DMTooltipItemLink},
    {"QORI3DMViewsOfComponent", &IID_QORI3DMViewsOfComponent},
    {"QORIAlias", &IID_QORIAlias},
    {"QORIBuildPath", &IID_QORIBuildPath},
    {"QORIDbsContextSpecific", &IID_QORIDbsContextSpecific},
    {"QORIDbsMasterViewObject", &IID_QORIDbsMasterViewObject},
    {"QORIDbsViewText", &IID_QORIDbsViewText},
    {"QORIDbsViewTextAccess", &IID_QORIDbsViewTextAccess},
    {"QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent},
    {"QORIDft3DViewContext", &IID_QORIDft3DViewContext},
    {"QORIDftCheckableObject", &IID_QORIDftCheckableObject},
    {"QORIDftReframeAreaDefinition", &IID_QORIDftReframeAreaDefinition},
    {"QORIDftContextualMenuInfos", &IID_QORIDftContextualMenuInfos},
    {"QORIDrwEltInView", &IID_QORIDrwEltInView},
    {"QORIDrwViewEditProperties", &IID_QORIDrwViewEditProperties},
    {"QORIInstance", &IID_QORIInstance},
    {"QORIKEVSet", &IID_QORIKEVSet},
    {"QORIKEVView", &IID_QORIKEVView},
    {"QORIPLMComponent", &IID_QORIPLMComponent},
    {"QORIPLMDmtDocument", &IID_QORIPLMDmtDocument},
    {"QORIProperty", &IID_QORIProperty},
    {"QORIReqEntity", &IID_QORIReqEntity},
    {"QORITPSExtractionView", &IID_QORITPSExtractionView},
    {"QORITPSView", &IID_QORITPSView},
    {"QORIView", &IID_QORIView},
    {"QORIViewNameOwner", &IID_QORIViewNameOwner},
};

}  // namespace

// The comparison is by exact text, case included, and against the bare interface name: "QORIView"
// is found, while "IID_QORIView" or an empty name gives null. Callers must test for null before
// using the result, and must not free it, since it points at the platform's own object.
const IID* InterfaceNamed(const std::string& name) {
  for (const NamedInterface& i : kInterfaces)
    if (name == i.name) return i.iid;
  return nullptr;
}

}  // namespace kevhost
