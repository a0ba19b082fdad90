/*
 * Makes three kinds of tooltip item through one template. Each exported function picks the item
 * class and the interface its link is cast to, then passes its arguments on unchanged.
 */
#include "QORMarkupTooltips.h"

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"

namespace {

// The item holds its own reference on its link; the cast's goes at return.
template <class Item, class Link>
QORBaseUnknown* NewTooltip(const QORUnicodeString& title, QORBaseUnknown* linked,
                           const QORUnicodeString& linkText, const QORUnicodeString& comment) {
  // This must live until the constructor has returned: the item takes its own reference from the
  // pointer that link.get() lends it.
  const QORTypedVar<Link> link(linked);
  return new Item(title, link.get(), linkText, comment);
}

}  // namespace

// The header declares these functions extern "C" and with their export mark, and the definitions
// take both from there; without the include their names would be mangled.
QORBaseUnknown* QORMarkupNewDocumentTooltip(const QORUnicodeString& title, QORBaseUnknown* linked,
                                            const QORUnicodeString& linkText,
                                            const QORUnicodeString& comment) {
  return NewTooltip<QOR3DMTooltipItemDmtDoc, QORIPLMDmtDocument>(title, linked, linkText, comment);
}

QORBaseUnknown* QORMarkupNewComponentTooltip(const QORUnicodeString& title, QORBaseUnknown* linked,
                                             const QORUnicodeString& linkText,
                                             const QORUnicodeString& comment) {
  return NewTooltip<QOR3DMTooltipItemPLMDoc, QORIPLMComponent>(title, linked, linkText, comment);
}

QORBaseUnknown* QORMarkupNewRequirementTooltip(const QORUnicodeString& title,
                                               QORBaseUnknown* linked,
                                               const QORUnicodeString& linkText,
                                               const QORUnicodeString& comment) {
  // The link type is the component tooltip's; only the item class differs.
  return NewTooltip<QOR3DMTooltipItemRequirement, QORIPLMComponent>(title, linked, linkText,
                                                                    comment);
}
