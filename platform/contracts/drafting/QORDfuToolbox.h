// Helpers of the drafting application for 3D annotation objects.
#ifndef QORDfuToolbox_h
#define QORDfuToolbox_h

#include "QORITPSView.h"
#include "QORIView.h"

class QOR_PLATFORM_API QORDfuToolbox {
 public:
  // The drafting view that shows the object: an annotation view's own, or
  // for an extraction view that of the first annotation view under it.
  // Empty when nothing shows it.
  static QORIView_var GetDraftingView(QORBaseUnknown* object);
  // A new reference to the first annotation view under an extraction view, or null.
  static QORITPSView* GetFirstViewUnderExtractionView(QORBaseUnknown* extractionView);
  // A new reference to the object's QORITPSView, or null.
  static QORITPSView* QI_QORITPSView(QORBaseUnknown* object);

 private:
  static QORITPSView* QI_QORITPSViewOf(QORBaseUnknown* object);
};

#endif
