#ifndef QORIDbsViewTextAccess_h
#define QORIDbsViewTextAccess_h

#include "QORMath.h"
#include "QORModel.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDbsViewTextAccess;

// Access to a view's view text.
class QOR_PLATFORM_API QORIDbsViewTextAccess : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsViewTextAccess; }
  static QORMetaClass* MetaObject();
  ~QORIDbsViewTextAccess() override;
  // S_OK when the view carries its view text; another success code when not.
  virtual HRESULT HasViewText() = 0;
};
using QORIDbsViewTextAccess_var = QORTypedVar<QORIDbsViewTextAccess>;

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
};

#endif
