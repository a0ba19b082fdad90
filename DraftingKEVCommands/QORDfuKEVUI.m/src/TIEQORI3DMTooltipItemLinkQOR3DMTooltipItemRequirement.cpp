#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement.h"

#include "QORDfuKEVUICreation.h"

// The tie's code and its two statics live here, once.
template class QORTooltipItemLinkTie<QOR3DMTooltipItemRequirement>;

IUnknown* CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement(QORBaseUnknown* object,
                                                                      QORBaseUnknown* second) {
  return TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement::Create(object, second);
}
