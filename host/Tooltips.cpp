#include "Tooltips.h"

#include "ModuleLoader.h"

#include "QOR3DMTooltipItemDmtDoc.h"
#include "QOR3DMTooltipItemPLMDoc.h"
#include "QOR3DMTooltipItemRequirement.h"

#include <new>

namespace kevhost {
namespace {

// The constructors of the three item classes take (title, link, link text,
// comment); only the link's pointer type differs, so one signature serves.
using Constructor = void (*)(void* self, const QORUnicodeString& title, QORBaseUnknown* link,
                             const QORUnicodeString& linkText, const QORUnicodeString& comment);

struct TooltipKind {
  const char* kind;
  const char* constructorSymbol;  // the complete-object constructor, as the linker names it
  size_t size;
  // The link's interface the item is given: the linked object cast to it.
  QORBaseUnknown* (*linkInterface)(QORBaseUnknown* object);
};

template <class I>
QORBaseUnknown* Cast(QORBaseUnknown* object) {
  QORTypedVar<I> handle(object);
  I* answer = handle.get();
  if (answer) answer->AddRef();
  return answer;
}

const TooltipKind kKinds[] = {
    {"document", "_ZN23QOR3DMTooltipItemDmtDocC1ERK16QORUnicodeStringP18QORIPLMDmtDocumentS2_S2_",
     sizeof(QOR3DMTooltipItemDmtDoc), &Cast<QORIPLMDmtDocument>},
    {"component", "_ZN23QOR3DMTooltipItemPLMDocC1ERK16QORUnicodeStringP16QORIPLMComponentS2_S2_",
     sizeof(QOR3DMTooltipItemPLMDoc), &Cast<QORIPLMComponent>},
    {"requirement",
     "_ZN28QOR3DMTooltipItemRequirementC1ERK16QORUnicodeStringP16QORIPLMComponentS2_S2_",
     sizeof(QOR3DMTooltipItemRequirement), &Cast<QORIPLMComponent>},
};

}  // namespace

QORBaseUnknown* MakeTooltipItem(const TooltipSpec& spec, QORBaseUnknown* link, std::string& error) {
  for (const TooltipKind& k : kKinds) {
    if (spec.kind != k.kind) continue;
    auto construct = reinterpret_cast<Constructor>(FindModuleSymbol(k.constructorSymbol));
    if (!construct) {
      error = std::string("the module exports no constructor ") + k.constructorSymbol;
      return nullptr;
    }
    // An object without the link's interface is handed over as null, as the
    // markup code's cast would give it; the item says what it thinks of that.
    QORBaseUnknown* linkInterface = link ? k.linkInterface(link) : nullptr;
    void* memory = QORBaseUnknown::operator new(k.size);
    QORBaseUnknown* item = nullptr;
    if (memory) {
      construct(memory, QORUnicodeString(spec.title), linkInterface, QORUnicodeString(spec.linkText),
                QORUnicodeString(spec.comment));
      item = static_cast<QORBaseUnknown*>(memory);
    } else {
      error = "the platform cannot allocate the tooltip item";
    }
    if (linkInterface) linkInterface->Release();
    return item;
  }
  error = "unknown tooltip kind \"" + spec.kind + "\"";
  return nullptr;
}

}  // namespace kevhost
