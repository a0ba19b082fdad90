// Identifiers, meta objects and key functions of the platform interfaces.
// Each interface's destructor is defined here so that its table and type
// information live in the platform library alone.
#include "QORStandInInterfaces.h"

#include "QORMetaClass.h"

// Makes a new meta object at each call, so each MetaObject below calls it once and keeps the
// pointer in a static; nothing here frees them. The parent is QORBaseUnknown's meta object for
// every interface in this file.
QORMetaClass* QORStandInInterfaceMeta(const IID* iid, const char* name) {
  return new QORMetaClass(iid, name, QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_INTERFACE);
}

// The initializer makes this a definition, and extern "C" gives the constant external linkage,
// which a const at namespace scope would otherwise lack.
extern "C" const IID IID_QORI3DMViewsOfComponent = {0x5E0C0001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x01}};
// The static is made on the first call, so code running during the static initialization of
// another source file can already ask for it. Later calls answer the same pointer, and the
// language guards the first call against concurrent threads.
QORMetaClass* QORI3DMViewsOfComponent::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORI3DMViewsOfComponent, "QORI3DMViewsOfComponent");
  return meta;
}
// Defaulted here and not in the class, where it would be inline and could no longer anchor the
// class's table to this library.
QORI3DMViewsOfComponent::~QORI3DMViewsOfComponent() = default;

// Differs from the identifier above only in the last byte of the first field and the last byte of
// all. That is enough, as the dictionary compares whole identifiers, but two equal ones would
// share a single entry in its interface map, where the first registered stays.
extern "C" const IID IID_QORIDbsViewsOfComponent = {0x5E0C0002, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x02}};
QORMetaClass* QORIDbsViewsOfComponent::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDbsViewsOfComponent, "QORIDbsViewsOfComponent");
  return meta;
}
QORIDbsViewsOfComponent::~QORIDbsViewsOfComponent() = default;

extern "C" const IID IID_QORIDbsMasterViewObject = {0x5E0C0003, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x03}};
QORMetaClass* QORIDbsMasterViewObject::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDbsMasterViewObject, "QORIDbsMasterViewObject");
  return meta;
}
QORIDbsMasterViewObject::~QORIDbsMasterViewObject() = default;

extern "C" const IID IID_QORISheet = {0x5E0C0004, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x04}};
QORMetaClass* QORISheet::MetaObject() {
  // Identifier and name must both be those of the enclosing class. All identifiers have one type,
  // so a block copied for a new interface and changed only in part still compiles, and then
  // describes the wrong interface.
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORISheet, "QORISheet");
  return meta;
}
QORISheet::~QORISheet() = default;

extern "C" const IID IID_QORIDrawing = {0x5E0C0005, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x05}};
QORMetaClass* QORIDrawing::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDrawing, "QORIDrawing");
  return meta;
}
QORIDrawing::~QORIDrawing() = default;

extern "C" const IID IID_QORIDbsContextSpecific = {0x5E0C0006, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x06}};
QORMetaClass* QORIDbsContextSpecific::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDbsContextSpecific, "QORIDbsContextSpecific");
  return meta;
}
QORIDbsContextSpecific::~QORIDbsContextSpecific() = default;

extern "C" const IID IID_QORIDftContextualMenuInfos = {0x5E0C0007, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x07}};
QORMetaClass* QORIDftContextualMenuInfos::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDftContextualMenuInfos, "QORIDftContextualMenuInfos");
  return meta;
}
QORIDftContextualMenuInfos::~QORIDftContextualMenuInfos() = default;

extern "C" const IID IID_QORIDrwViewEditProperties = {0x5E0C0008, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x08}};
QORMetaClass* QORIDrwViewEditProperties::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDrwViewEditProperties, "QORIDrwViewEditProperties");
  return meta;
}
QORIDrwViewEditProperties::~QORIDrwViewEditProperties() = default;

extern "C" const IID IID_QORI3DMTooltipItem = {0x5E0C0009, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x09}};
QORMetaClass* QORI3DMTooltipItem::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORI3DMTooltipItem, "QORI3DMTooltipItem");
  return meta;
}
QORI3DMTooltipItem::~QORI3DMTooltipItem() = default;

// The numbering runs in hexadecimal: 0x5E0C0009 is followed by 0x5E0C000A, and the closing byte
// goes from 0x09 to 0x0A with it.
extern "C" const IID IID_QORI3DMTooltipItemLink = {0x5E0C000A, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x0A}};
QORMetaClass* QORI3DMTooltipItemLink::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORI3DMTooltipItemLink, "QORI3DMTooltipItemLink");
  return meta;
}
QORI3DMTooltipItemLink::~QORI3DMTooltipItemLink() = default;

extern "C" const IID IID_QORIPLMComponent = {0x5E0C000B, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x0B}};
QORMetaClass* QORIPLMComponent::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIPLMComponent, "QORIPLMComponent");
  return meta;
}
QORIPLMComponent::~QORIPLMComponent() = default;

// InterfaceId in the class answers a reference to this same constant whose address the meta object
// receives, so the two cannot disagree.
extern "C" const IID IID_QORIPLMDmtDocument = {0x5E0C000C, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x10, 0x0C}};
QORMetaClass* QORIPLMDmtDocument::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIPLMDmtDocument, "QORIPLMDmtDocument");
  return meta;
}
QORIPLMDmtDocument::~QORIPLMDmtDocument() = default;

// This identifier and the two after it stand outside the 0x5E0C numbering, so the next number of
// that series cannot be read off the end of the file.
extern "C" const IID IID_QORITPSView = {0x83AC740F, 0x1500, 0x11D4, {0x94, 0x9B, 0x00, 0x04, 0xAC, 0x96, 0x12, 0x9F}};
QORMetaClass* QORITPSView::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORITPSView, "QORITPSView");
  return meta;
}
QORITPSView::~QORITPSView() = default;

extern "C" const IID IID_QORITPSExtractionView = {0x0FB2C0F4, 0xEF6D, 0x4813, {0x89, 0x50, 0x6A, 0x61, 0xBC, 0x87, 0xF7, 0x95}};
// The parent is again QORBaseUnknown's meta object, so this meta object records no kinship with
// QORITPSView, despite the similar names.
QORMetaClass* QORITPSExtractionView::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORITPSExtractionView, "QORITPSExtractionView");
  return meta;
}
QORITPSExtractionView::~QORITPSExtractionView() = default;

// An interface needs all three definitions, identifier, MetaObject and destructor. Its header only
// declares them, so one left out shows up when linking, not when compiling.
extern "C" const IID IID_QORIKEVSet = {0x4AAD053D, 0x6478, 0x4A49, {0xB5, 0x8C, 0xD1, 0xCA, 0x77, 0x76, 0x9E, 0xDB}};
QORMetaClass* QORIKEVSet::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIKEVSet, "QORIKEVSet");
  return meta;
}
QORIKEVSet::~QORIKEVSet() = default;
