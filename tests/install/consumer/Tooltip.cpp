// A client module's use of the installed tooltip-item classes, as the
// platform's markup code makes them: linked with the module, it constructs an
// item for a document of its own and reads the item's title back.
#include "QOR3DMTooltipItemDmtDoc.h"

#include <cstdio>

namespace {

// A document without files: the item only holds it.
class Document : public QORIPLMDmtDocument {
 public:
  HRESULT GetFile(QORIPLMDmtFile** file, const QORUnicodeString&) override {
    *file = nullptr;
    return E_FAIL;
  }
};

}  // namespace

int main() {
  auto* document = new Document;
  auto* item = new QOR3DMTooltipItemDmtDoc("Drawing", document, "open", "its main file");
  QORUnicodeString title;
  const HRESULT found = item->GetTitle(title);
  std::printf("%s GetTitle: 0x%08X \"%s\"\n", item->IsA(), static_cast<unsigned>(found),
              title.ConvertToChar());
  item->Release();
  document->Release();
  return found == S_OK && title == "Drawing" ? 0 : 1;
}
