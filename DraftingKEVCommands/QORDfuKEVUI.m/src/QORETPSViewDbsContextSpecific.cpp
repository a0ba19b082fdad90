#include "QORETPSViewDbsContextSpecific.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSViewDbsContextSpecific";
}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSViewDbsContextSpecific(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSViewDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSViewDbsContextSpecific::SetupCoordConverter(QORDrwCoordConverter&) { return E_NOTIMPL; }
QORISheet_var QORETPSViewDbsContextSpecific::GetSheet() { return {}; }
QORIDrawing_var QORETPSViewDbsContextSpecific::GetDrawing() { return {}; }
HRESULT QORETPSViewDbsContextSpecific::ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox&) { return E_NOTIMPL; }
HRESULT QORETPSViewDbsContextSpecific::GetViewPlane(QORMathPlane&) { return E_NOTIMPL; }
HRESULT QORETPSViewDbsContextSpecific::ReservedOperation() { return E_NOTIMPL; }
QORBaseUnknown_var QORETPSViewDbsContextSpecific::GetContextObject() { return {}; }
