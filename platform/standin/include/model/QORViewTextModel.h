#ifndef QORViewTextModel_h
#define QORViewTextModel_h

#include "QORIDbsViewTextAccess.h"
#include "QORModel.h"

// Model data: the view text of a view, as the platform keeps it.
struct QOR_PLATFORM_API QORViewTextModel : QORModelData {
  static constexpr const char* kSlot = "QORIDbsViewTextAccess";
  HRESULT hasViewText = S_FALSE;  // what HasViewText answers; S_OK: the view carries one
  // A view text that the view carries takes room: while it is shown, the
  // view's extent (GetBoxCorners) holds the text's extent, given here in the
  // view's plane. QORDbuViewBoxTools hides and shows it.
  bool shown = true;
  bool hasExtent = false;
  QORMathPoint2D low, high;
  void Describe(QORStandInStateWriter& state) const override;  // whether it is shown
};
#endif
