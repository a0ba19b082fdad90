// What loading the module files in the platform's dictionary, in this order:
// each class with the interface it implements and its creation function,
// then the three annotation interfaces under their identifiers. Each array
// element is one static registration, constructed in order at load.
#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"
#include "QORDfuKEVUICreation.h"
#include "QOREQORTPSExtractionView3DMViewsOfComponent.h"
#include "QORETPSExtractionViewContextualMenuInfos.h"
#include "QORETPSExtractionViewDbsContextSpecific.h"
#include "QORETPSExtractionViewViewEditProperties.h"
#include "QORETPSExtractionViewViewsOfComponent.h"
#include "QORETPSSetContextualMenuInfos.h"
#include "QORETPSSetViewsOfComponent.h"
#include "QORETPSTextDbsContextSpecific.h"
#include "QORETPSViewContextualMenuInfos.h"
#include "QORETPSViewDbsContextSpecific.h"
#include "QORETPSViewDbsMasterViewObject.h"
#include "QORETPSViewViewEditProperties.h"
#include "QORETPSViewViewsOfComponent.h"
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"
#include "QORKEVInterfaces.h"

namespace {

QORFillDictionary g_classRows[] = {
    {QOR3DMTooltipItemDmtDoc::MetaObject(), QORI3DMTooltipItem::MetaObject(),
     &CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc, nullptr, 1},
    {QOR3DMTooltipItemDmtDoc::MetaObject(), QORI3DMTooltipItemLink::MetaObject(),
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc, nullptr, 1},
    {QOR3DMTooltipItemPLMDoc::MetaObject(), QORI3DMTooltipItem::MetaObject(),
     &CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemPLMDoc, nullptr, 1},
    {QOR3DMTooltipItemPLMDoc::MetaObject(), QORI3DMTooltipItemLink::MetaObject(),
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc, nullptr, 1},
    {QOR3DMTooltipItemRequirement::MetaObject(), QORI3DMTooltipItem::MetaObject(),
     &CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemRequirement, nullptr, 1},
    {QOR3DMTooltipItemRequirement::MetaObject(), QORI3DMTooltipItemLink::MetaObject(),
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement, nullptr, 1},
    {QOREQORTPSExtractionView3DMViewsOfComponent::MetaObject(),
     QORI3DMViewsOfComponent::MetaObject(),
     &CreateBOAQORI3DMViewsOfComponentQOREQORTPSExtractionView3DMViewsOfComponent, nullptr, 1},
    {QORETPSExtractionViewContextualMenuInfos::MetaObject(),
     QORIDftContextualMenuInfos::MetaObject(),
     &CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos, nullptr, 1},
    {QORETPSExtractionViewDbsContextSpecific::MetaObject(), QORIDbsContextSpecific::MetaObject(),
     &CreateBOAQORIDbsContextSpecificQORETPSExtractionViewDbsContextSpecific, nullptr, 1},
    {QORETPSExtractionViewViewEditProperties::MetaObject(), QORIDrwViewEditProperties::MetaObject(),
     &CreateBOAQORIDrwViewEditPropertiesQORETPSExtractionViewViewEditProperties, nullptr, 1},
    {QORETPSExtractionViewViewsOfComponent::MetaObject(), QORIDbsViewsOfComponent::MetaObject(),
     &CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent, nullptr, 1},
    {QORETPSSetContextualMenuInfos::MetaObject(), QORIDftContextualMenuInfos::MetaObject(),
     &CreateBOAQORIDftContextualMenuInfosQORETPSSetContextualMenuInfos, nullptr, 1},
    {QORETPSSetViewsOfComponent::MetaObject(), QORIDbsViewsOfComponent::MetaObject(),
     &CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent, nullptr, 1},
    {QORETPSTextDbsContextSpecific::MetaObject(), QORIDbsContextSpecific::MetaObject(),
     &CreateBOAQORIDbsContextSpecificQORETPSTextDbsContextSpecific, nullptr, 1},
    {QORETPSViewContextualMenuInfos::MetaObject(), QORIDftContextualMenuInfos::MetaObject(),
     &CreateBOAQORIDftContextualMenuInfosQORETPSViewContextualMenuInfos, nullptr, 1},
    {QORETPSViewDbsContextSpecific::MetaObject(), QORIDbsContextSpecific::MetaObject(),
     &CreateBOAQORIDbsContextSpecificQORETPSViewDbsContextSpecific, nullptr, 1},
    {QORETPSViewDbsMasterViewObject::MetaObject(), QORIDbsMasterViewObject::MetaObject(),
     &CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject, nullptr, 1},
    {QORETPSViewViewEditProperties::MetaObject(), QORIDrwViewEditProperties::MetaObject(),
     &CreateBOAQORIDrwViewEditPropertiesQORETPSViewViewEditProperties, nullptr, 1},
    {QORETPSViewViewsOfComponent::MetaObject(), QORIDbsViewsOfComponent::MetaObject(),
     &CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent, nullptr, 1},
};

QORFillDictionary g_interfaceRows[] = {
    {QORKEVInterfaces::IID_QORITPSView, CLSID_QORMetaClass, QORKEVInterfaces::QORITPSViewMeta(),
     nullptr},
    {QORKEVInterfaces::IID_QORITPSExtractionView, CLSID_QORMetaClass,
     QORKEVInterfaces::QORITPSExtractionViewMeta(), nullptr},
    {QORKEVInterfaces::IID_QORIKEVSet, CLSID_QORMetaClass, QORKEVInterfaces::QORIKEVSetMeta(),
     nullptr},
};

}  // namespace
