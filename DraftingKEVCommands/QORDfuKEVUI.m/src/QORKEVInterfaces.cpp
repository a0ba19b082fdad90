/*
 * Defines the identifiers of three interfaces and makes their meta objects on demand. Each
 * accessor picks its row of one table, and MetaOf builds the object on the first request,
 * registers it in the dictionary and keeps it in the row for later requests.
 */
#include "QORKEVInterfaces.h"

#include "QORBaseUnknown.h"
#include "QORDictionary.h"

namespace QORKEVInterfaces {

const IID IID_QORITPSView = {
    0x83AC740F, 0x1500, 0x11D4, {0x94, 0x9B, 0x00, 0x04, 0xAC, 0x96, 0x12, 0x9F}};
const IID IID_QORITPSExtractionView = {
    0x0FB2C0F4, 0xEF6D, 0x4813, {0x89, 0x50, 0x6A, 0x61, 0xBC, 0x87, 0xF7, 0x95}};
const IID IID_QORIKEVSet = {
    0x4AAD053D, 0x6478, 0x4A49, {0xB5, 0x8C, 0xD1, 0xCA, 0x77, 0x76, 0x9E, 0xDB}};

namespace {

struct InterfaceRow {
  const IID* iid;
  const char* name;
  const char* framework;
  QORMetaClass* cached;
};

// The accessors below index these rows by position, so a row inserted or moved must be matched
// there: QORIKEVSetMeta reads row 2.
InterfaceRow g_rows[] = {
    {&IID_QORITPSView, "QORITPSView", "QORTPSBaseUseItf", nullptr},
    {&IID_QORITPSExtractionView, "QORITPSExtractionView", "QORTPSInterfacesBase", nullptr},
    {&IID_QORIKEVSet, "QORIKEVSet", "QORTPSInterfacesBase", nullptr},
};

// Made on first use, filed under its name, and given its framework.
QORMetaClass* MetaOf(InterfaceRow& row) {
  // Returning here keeps a later request from registering the same name again.
  if (row.cached) return row.cached;
  row.cached = new QORMetaClass(row.iid, row.name, QORBaseUnknown::MetaObject(), nullptr,
                                QOR_TYPE_INTERFACE);
  AddDictionary(row.iid, &CLSID_QORMetaClass, row.name, "MetaObject", nullptr, row.cached, nullptr,
                nullptr, 1, 0, 2, nullptr);
  row.cached->SetFWname(row.framework);
  return row.cached;
}

}  // namespace

QORMetaClass* QORITPSViewMeta() { return MetaOf(g_rows[0]); }
QORMetaClass* QORITPSExtractionViewMeta() { return MetaOf(g_rows[1]); }
QORMetaClass* QORIKEVSetMeta() { return MetaOf(g_rows[2]); }

}  // namespace QORKEVInterfaces
