// The tie that offers QORI3DMTooltipItemLink for QOR3DMTooltipItemDmtDoc.
#ifndef TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc_h
#define TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc_h

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QORTooltipItemLinkTie.h"

using TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc =
    QORTooltipItemLinkTie<QOR3DMTooltipItemDmtDoc>;
// Declares the instantiation without providing it: a program that uses this tie needs one matching
// explicit instantiation definition in a source file.
extern template class QORTooltipItemLinkTie<QOR3DMTooltipItemDmtDoc>;

#endif
