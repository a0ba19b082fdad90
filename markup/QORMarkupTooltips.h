// The markup code's factories of tooltip items, one per kind of link. Each
// makes a new item (its one reference is the caller's), or answers null when
// the item cannot be allocated. The linked object is handed to the item as
// the markup code's cast gives it: its interface of the item's link type
// (QORIPLMDmtDocument for a document, QORIPLMComponent for a component or a
// requirement), null when it has none.
#ifndef QORMarkupTooltips_h
#define QORMarkupTooltips_h

#include "QORBaseUnknown.h"
#include "QORMarkupExport.h"
#include "QORUnicodeString.h"

using QORMarkupTooltipFactory = QORBaseUnknown* (*)(const QORUnicodeString& title,
                                                    QORBaseUnknown* linked,
                                                    const QORUnicodeString& linkText,
                                                    const QORUnicodeString& comment);

extern "C" {
QOR_MARKUP_API QORBaseUnknown* QORMarkupNewDocumentTooltip(const QORUnicodeString& title,
                                                           QORBaseUnknown* linked,
                                                           const QORUnicodeString& linkText,
                                                           const QORUnicodeString& comment);
QOR_MARKUP_API QORBaseUnknown* QORMarkupNewComponentTooltip(const QORUnicodeString& title,
                                                            QORBaseUnknown* linked,
                                                            const QORUnicodeString& linkText,
                                                            const QORUnicodeString& comment);
QOR_MARKUP_API QORBaseUnknown* QORMarkupNewRequirementTooltip(const QORUnicodeString& title,
                                                              QORBaseUnknown* linked,
                                                              const QORUnicodeString& linkText,
                                                              const QORUnicodeString& comment);
}

#endif
