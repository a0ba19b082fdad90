/*
 * A fixed table pairs each kind name a scene may use with a function of the markup code, and the
 * row found by name is later used to resolve that function and construct the item.
 */
#include "Tooltips.h"

#include "Module.h"
#include "QORMarkupTooltips.h"
#include "Quoting.h"
#include "SceneError.h"

#include <iterator>

namespace kevhost {
namespace {

// All factories are called through the one type QORMarkupTooltipFactory, so a new row must name a
// function of that same signature.
const TooltipKind kKinds[] = {
    {"document", "QORMarkupNewDocumentTooltip"},
    {"component", "QORMarkupNewComponentTooltip"},
    {"requirement", "QORMarkupNewRequirementTooltip"},
};

}  // namespace

const TooltipKind* FindTooltipKind(const std::string& name) {
  // The match is exact and case-sensitive; the pointer returned is into the static table, so
  // callers may keep it.
  for (const TooltipKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

std::string TooltipKindNames() {
  std::vector<std::string_view> names;
  for (const TooltipKind& k : kKinds) names.push_back(k.name);
  return Alternatives(names);
}

QORBaseUnknown* MakeTooltipItem(const TooltipSpec& spec, const TooltipKind& kind,
                                QORBaseUnknown* link, const std::string& scene) {
  // The markup code is loaded for the first item that needs it.
  auto make = reinterpret_cast<QORMarkupTooltipFactory>(MarkupFunction(kind.factory));
  QORBaseUnknown* item = make(QORUnicodeString(spec.title), link, QORUnicodeString(spec.linkText),
                              QORUnicodeString(spec.comment));
  // Throwing here keeps a null item from reaching World::Keep, which would call Release on it.
  if (!item)
    throw SceneError(scene, spec.path.Text(), "the platform cannot allocate the tooltip item");
  return item;
}

}  // namespace kevhost
