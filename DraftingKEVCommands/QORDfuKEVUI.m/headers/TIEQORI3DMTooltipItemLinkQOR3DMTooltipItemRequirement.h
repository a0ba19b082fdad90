// The tie that offers QORI3DMTooltipItemLink for QOR3DMTooltipItemRequirement.
#ifndef TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement_h
#define TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement_h

#include "QOR3DMTooltipItemRequirement.h"
#include "QORTooltipItemLinkTie.h"

using TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement =
    QORTooltipItemLinkTie<QOR3DMTooltipItemRequirement>;
// The item class must be complete here, since the tie calls its members; the matching explicit
// instantiation definition belongs in exactly one source file.
extern template class QORTooltipItemLinkTie<QOR3DMTooltipItemRequirement>;

#endif
