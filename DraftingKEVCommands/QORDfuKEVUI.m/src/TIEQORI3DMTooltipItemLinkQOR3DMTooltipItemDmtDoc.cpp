#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc.h"

#include "QORDfuKEVUICreation.h"

// The tie's code and its two statics live here, once.
template class QORTooltipItemLinkTie<QOR3DMTooltipItemDmtDoc>;

IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc(QORBaseUnknown* object,
                                                                 QORBaseUnknown* second) {
  return TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc::Create(object, second);
}
