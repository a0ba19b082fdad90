#include "QORETPSExtractionViewDbsContextSpecific.h"

#include "QORDfuKEVUICreation.h"
#include "ReportAssertion.h"

namespace {
constexpr const char kSourceFile[] = "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QORETPSExtractionViewDbsContextSpecific";
}  // namespace

IUnknown* CreateBOAQORIDbsContextSpecificQORETPSExtractionViewDbsContextSpecific(QORBaseUnknown* object,
    QORBaseUnknown* second) {
  return QORETPSExtractionViewDbsContextSpecific::Create(object, second);
}

HRESULT QORETPSExtractionViewDbsContextSpecific::SetupCoordConverter(QORDrwCoordConverter&) { return E_NOTIMPL; }
QORISheet_var QORETPSExtractionViewDbsContextSpecific::GetSheet() { return {}; }
QORIDrawing_var QORETPSExtractionViewDbsContextSpecific::GetDrawing() { return {}; }
HRESULT QORETPSExtractionViewDbsContextSpecific::ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewDbsContextSpecific::GetViewPlane(QORMathPlane&) { return E_NOTIMPL; }
HRESULT QORETPSExtractionViewDbsContextSpecific::ReservedOperation() { return E_NOTIMPL; }
QORBaseUnknown_var QORETPSExtractionViewDbsContextSpecific::GetContextObject() { return {}; }
