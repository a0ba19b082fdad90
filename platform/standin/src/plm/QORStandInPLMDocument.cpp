// Documents of the PLM repository: their files, and the viewer that opens
// them (which records the path instead of showing anything).
#include "QORIPLMDmtDocument.h"
#include "QORImmDocViewerServices.h"
#include "QORPLMModel.h"
#include "QORStandInEffects.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"
#include "QORStandInObject.h"

namespace {

// The file as the document described it when it was asked.
class QORStandInDmtFile : public QORStandInObject<QORStandInDmtFile, QORIPLMDmtFile> {
 public:
  static constexpr const char* kClassName = "QORStandInDmtFile";
  explicit QORStandInDmtFile(const QORPLMDocumentModel& document) : _document(document) {}

  int GetFilePath(QORUnicodeString& path) override {
    // The answer is a state number, not an HRESULT, so a gate failure is told by -1 and path is
    // left as it was.
    if (QORStandInGate::Fails("QORIPLMDmtFile", "GetFilePath")) return -1;
    path = _document.storedPath;
    return _document.pathState;
  }

  HRESULT ResolveFilePath(QORUnicodeString& path, int mode) override {
    if (QORStandInGate::Fails("QORIPLMDmtFile", "ResolveFilePath")) return E_FAIL;
    // path is both input and output, so the caller's text has to be recorded before the assignment
    // below replaces it. The mode is recorded but does not affect the answer.
    QORStandIn::RecordEffect("QORIPLMDmtFile::ResolveFilePath",
                             path.ConvertToUTF8() + " mode=" + std::to_string(mode));
    path = _document.resolvedPath;
    return S_OK;
  }

 private:
  // A copy, not a reference: later changes to the document's model do not reach a file already
  // handed out.
  QORPLMDocumentModel _document;
};

class QORStandInDmtDocument final
    : public QORStandInExtension<QORStandInDmtDocument, QORIPLMDmtDocument> {
 public:
  static constexpr const char* kClassName = "QORStandInDmtDocument";

  HRESULT GetFile(QORIPLMDmtFile** file, const QORUnicodeString& key) override {
    // Comes before the null check and the gate, so even a failing call leaves its key on record.
    // The key plays no part in choosing the file.
    QORStandInGate::RecordArguments("QORIPLMDmtDocument::GetFile", key.ConvertToUTF8());
    if (!file) return E_FAIL;
    *file = nullptr;
    if (QORStandInGate::Fails("QORIPLMDmtDocument", "GetFile")) return E_FAIL;
    const QORPLMDocumentModel& document = Model().Data<QORPLMDocumentModel>();
    if (!document.hasFile) return E_FAIL;
    *file = QORStandInNewObject<QORStandInDmtFile>(document);
    return *file ? S_OK : E_OUTOFMEMORY;
  }
};

const QORStandInRegistration<QORStandInDmtDocument> kRegisteredDmtDocument{kQORPLMDocument};

}  // namespace

void QORImmDocViewerServices::OpenFileInEditor(const QORUnicodeString& path) {
  // Nothing is returned, so a call the gate fails shows only by the missing effect.
  if (QORStandInGate::Fails("QORImmDocViewerServices::OpenFileInEditor")) return;
  QORStandIn::RecordEffect("QORImmDocViewerServices::OpenFileInEditor", path.ConvertToUTF8());
}
