// Every interface contract that the stand-in implements or files.
#ifndef QORStandInInterfaces_h
#define QORStandInInterfaces_h

#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDbsMasterViewObject.h"
#include "QORISheet.h"
#include "QORIDrawing.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORIPLMComponent.h"
#include "QORIPLMDmtDocument.h"
#include "QORITPSView.h"
#include "QORITPSExtractionView.h"
#include "QORIKEVSet.h"

// A new interface meta object (type of class 8) deriving from QORBaseUnknown.
QORMetaClass* QORStandInInterfaceMeta(const IID* iid, const char* name);

#endif
