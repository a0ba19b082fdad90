#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc.h"

#include "QORDfuKEVUICreation.h"

// The tie's code and its two statics live here, once.
template class QORTooltipItemLinkTie<QOR3DMTooltipItemPLMDoc>;

IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc(QORBaseUnknown* object,
                                                                 QORBaseUnknown* second) {
  return TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc::Create(object, second);
}
