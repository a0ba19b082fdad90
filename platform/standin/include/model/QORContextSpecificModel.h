// Model data behind the platform's own QORIDbsContextSpecific, which an
// object of a late type the module does not extend carries when it has this
// data: what each operation answers and hands back, as a related object's
// box or a view's plane would come from the platform.
#ifndef QORContextSpecificModel_h
#define QORContextSpecificModel_h

#include "QOR2DBoundingBox.h"
#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"

#include <optional>

struct QOR_PLATFORM_API QORContextSpecificModel : QORModelData {
  static constexpr const char* kSlot = "QORIDbsContextSpecific";
  // SetupCoordConverter: the base view it gives the converter (none: the
  // converter is left as it was; a null handle: no base view), and its answer.
  std::optional<QORBaseUnknown_var> baseView;
  HRESULT setupResult = S_OK;
  // ComputeViewBox: the box it hands back (none: the caller's box as it
  // was), and its answer.
  std::optional<QOR2DBoundingBox> box;
  HRESULT boxResult = S_OK;
  // GetViewPlane: the plane it hands back (none: the caller's), and its answer.
  std::optional<QORMathPlane> plane;
  HRESULT planeResult = S_OK;
  HRESULT reservedResult = E_NOTIMPL;
  // What GetSheet, GetDrawing and GetContextObject hand out.
  QORBaseUnknown_var sheet, drawing, contextObject;
};

#endif
