// The tie that offers QORI3DMTooltipItemLink for QOR3DMTooltipItemPLMDoc.
#ifndef TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc_h
#define TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc_h

#include "QOR3DMTooltipItemPLMDoc.h"
#include "QORTooltipItemLinkTie.h"

using TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc =
    QORTooltipItemLinkTie<QOR3DMTooltipItemPLMDoc>;
// The alias above names this same specialization, so its one explicit instantiation definition
// serves code that uses either name.
extern template class QORTooltipItemLinkTie<QOR3DMTooltipItemPLMDoc>;

#endif
