#include "QORETPSTextDbsContextSpecific.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSTextDbsContextSpecific";
}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSTextDbsContextSpecific(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSTextDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSTextDbsContextSpecific::SetupCoordConverter(QORDrwCoordConverter&) { return E_NOTIMPL; }
QORISheet_var QORETPSTextDbsContextSpecific::GetSheet() { return {}; }
QORIDrawing_var QORETPSTextDbsContextSpecific::GetDrawing() { return {}; }
HRESULT QORETPSTextDbsContextSpecific::ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox&) { return E_NOTIMPL; }
HRESULT QORETPSTextDbsContextSpecific::GetViewPlane(QORMathPlane&) { return E_NOTIMPL; }
HRESULT QORETPSTextDbsContextSpecific::ReservedOperation() { return E_NOTIMPL; }
QORBaseUnknown_var QORETPSTextDbsContextSpecific::GetContextObject() { return {}; }
