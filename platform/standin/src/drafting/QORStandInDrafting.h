// Drafting lookups shared by the stand-in's toolbox and view-box tools.
#ifndef QORStandInDrafting_h
#define QORStandInDrafting_h

#include "QORIView.h"

// The first annotation view listed under an extraction view (held by its
// model, borrowed), or null.
QORBaseUnknown* QORStandInFirstViewUnder(QORBaseUnknown* extractionView);
// The drafting view that shows an annotation view or extraction view, or empty.
QORIView_var QORStandInDraftingViewOf(QORBaseUnknown* object);

#endif
