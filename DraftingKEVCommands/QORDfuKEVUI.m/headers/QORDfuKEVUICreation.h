// The module's exported creation functions: CreateBOA or CreateTIE, then the
// interface, then the class.
#ifndef QORDfuKEVUICreation_h
#define QORDfuKEVUICreation_h

#include "QORBaseUnknown.h"
#include "QORDfuKEVUIExport.h"

extern "C" {
QOR_KEV_EXPORT IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc(QORBaseUnknown* object,
                                                                            QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemPLMDoc(QORBaseUnknown* object,
                                                                            QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemRequirement(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown*
CreateBOAQORI3DMViewsOfComponentQOREQORTPSExtractionView3DMViewsOfComponent(QORBaseUnknown* object,
                                                                            QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown*
CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos(QORBaseUnknown* object,
                                                                            QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsContextSpecificQORETPSExtractionViewDbsContextSpecific(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSExtractionViewViewEditProperties(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSSetContextualMenuInfos(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsContextSpecificQORETPSTextDbsContextSpecific(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDftContextualMenuInfosQORETPSViewContextualMenuInfos(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsContextSpecificQORETPSViewDbsContextSpecific(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDrwViewEditPropertiesQORETPSViewViewEditProperties(
    QORBaseUnknown* object, QORBaseUnknown* second);
QOR_KEV_EXPORT IUnknown* CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent(
    QORBaseUnknown* object, QORBaseUnknown* second);
}

#endif
