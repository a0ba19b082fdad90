/*
 * Makes the tooltip item a spec asks for, by finding the kind's factory by name in the markup code
 * and calling it with the spec's texts and link. Failure is a null result with `error` saying why.
 */
#include "Tooltips.h"

#include "ModuleLoader.h"
#include "QORMarkupTooltips.h"

namespace kevhost {
namespace {

struct TooltipKind {
  const char* kind;
  const char* factory;  // the markup code's
};

const TooltipKind kKinds[] = {
    {"document", "QORMarkupNewDocumentTooltip"},
    {"component", "QORMarkupNewComponentTooltip"},
    {"requirement", "QORMarkupNewRequirementTooltip"},
};

}  // namespace

QORBaseUnknown* MakeTooltipItem(const TooltipSpec& spec, QORBaseUnknown* link, std::string& error) {
  for (const TooltipKind& k : kKinds) {
    if (spec.kind != k.kind) continue;
    // Looked up only once the kind matches. When the symbol is not found, the lookup's own `error`
    // is left for the caller.
    auto make = reinterpret_cast<QORMarkupTooltipFactory>(FindMarkupSymbol(k.factory, error));
    if (!make) return nullptr;
    QORBaseUnknown* item = make(QORUnicodeString(spec.title), link, QORUnicodeString(spec.linkText),
                                QORUnicodeString(spec.comment));
    if (!item) error = "the platform cannot allocate the tooltip item";
    return item;
  }
  error = "unknown tooltip kind " + spec.kind;
  return nullptr;
}

}  // namespace kevhost
