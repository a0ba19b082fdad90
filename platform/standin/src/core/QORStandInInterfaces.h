// Every interface contract that the stand-in implements or files.
#ifndef QORStandInInterfaces_h
#define QORStandInInterfaces_h

#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrawing.h"
#include "QORIDrwViewEditProperties.h"
#include "QORIKEVSet.h"
#include "QORIPLMComponent.h"
#include "QORIPLMDmtDocument.h"
#include "QORISheet.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"

// A new interface meta object (type of class 8) deriving from QORBaseUnknown.
QORMetaClass* QORStandInInterfaceMeta(const IID* iid, const char* name);

#endif
