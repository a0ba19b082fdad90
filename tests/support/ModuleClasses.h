// The module's data extensions as the platform knows them: class, interface
// and the late type it extends.
#ifndef ModuleClasses_h
#define ModuleClasses_h

#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"

#include <ostream>

namespace kevtest {

struct ExtensionRow {
  const char* className;
  const char* interfaceName;
  const IID* iid;
  const char* lateType;
};

inline const ExtensionRow kExtensionRows[] = {
    {"QOREQORTPSExtractionView3DMViewsOfComponent", "QORI3DMViewsOfComponent", &IID_QORI3DMViewsOfComponent, "QORTPSExtractionView"},
    {"QORETPSExtractionViewContextualMenuInfos", "QORIDftContextualMenuInfos", &IID_QORIDftContextualMenuInfos, "QORTPSExtractionView"},
    {"QORETPSExtractionViewDbsContextSpecific", "QORIDbsContextSpecific", &IID_QORIDbsContextSpecific, "QORTPSExtractionView"},
    {"QORETPSExtractionViewViewEditProperties", "QORIDrwViewEditProperties", &IID_QORIDrwViewEditProperties, "QORTPSExtractionView"},
    {"QORETPSExtractionViewViewsOfComponent", "QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent, "QORTPSExtractionView"},
    {"QORETPSSetContextualMenuInfos", "QORIDftContextualMenuInfos", &IID_QORIDftContextualMenuInfos, "QORTPSSet"},
    {"QORETPSSetViewsOfComponent", "QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent, "QORTPSSet"},
    {"QORETPSTextDbsContextSpecific", "QORIDbsContextSpecific", &IID_QORIDbsContextSpecific, "QORTPSText"},
    {"QORETPSViewContextualMenuInfos", "QORIDftContextualMenuInfos", &IID_QORIDftContextualMenuInfos, "QORTPSView"},
    {"QORETPSViewDbsContextSpecific", "QORIDbsContextSpecific", &IID_QORIDbsContextSpecific, "QORTPSView"},
    {"QORETPSViewDbsMasterViewObject", "QORIDbsMasterViewObject", &IID_QORIDbsMasterViewObject, "QORTPSView"},
    {"QORETPSViewViewEditProperties", "QORIDrwViewEditProperties", &IID_QORIDrwViewEditProperties, "QORTPSView"},
    {"QORETPSViewViewsOfComponent", "QORIDbsViewsOfComponent", &IID_QORIDbsViewsOfComponent, "QORTPSView"},
};

inline std::ostream& operator<<(std::ostream& out, const ExtensionRow& row) {
  return out << row.className;
}

}  // namespace kevtest

#endif
