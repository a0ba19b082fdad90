// Documents of the PLM repository: their files, and the viewer that opens
// them (which records the path instead of showing anything).
#include "QORIPLMDmtDocument.h"
#include "QORImmDocViewerServices.h"
#include "QORPLMModel.h"
#include "QORStandInEffects.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"
#include "QORStandInObject.h"

// Serves a document's file and its paths from a QORPLMDocumentModel. A caller gets the file object
// from the document, asks it for the stored or the resolved path, and may pass a path to the
// viewer. Resolving and opening leave entries in the effects record, while GetFile records its key
// as a call argument.
extern "C" const IID IID_QORIPLMDmtFile = {0x5E0C2001, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x20, 0x01}};
QORMetaClass* QORIPLMDmtFile::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIPLMDmtFile, "QORIPLMDmtFile");
  return meta;
}
QORIPLMDmtFile::~QORIPLMDmtFile() = default;

namespace {

// The file as the document described it when it was asked.
class QORStandInDmtFile : public QORStandInObject<QORStandInDmtFile, QORIPLMDmtFile> {
 public:
  static constexpr const char* kClassName = "QORStandInDmtFile";
  explicit QORStandInDmtFile(const QORPLMDocumentModel& document) : _document(document) {}

  int GetFilePath(QORUnicodeString& path) override {
    // Here -1 marks an injected failure and path stays unchanged; otherwise the result is the
    // document's pathState, returned together with the stored path.
    if (QORStandIn::FaultShouldFail("QORIPLMDmtFile::GetFilePath")) return -1;
    path = _document.storedPath;
    return _document.pathState;
  }

  HRESULT ResolveFilePath(QORUnicodeString& path, int mode) override {
    if (QORStandIn::FaultShouldFail("QORIPLMDmtFile::ResolveFilePath")) return E_FAIL;
    // Recorded before the assignment below, because path is both input and output and the incoming
    // text would be lost.
    QORStandIn::RecordEffect("QORIPLMDmtFile::ResolveFilePath",
                             path.ConvertToUTF8() + " mode=" + std::to_string(mode));
    path = _document.resolvedPath;
    return S_OK;
  }

 private:
  QORPLMDocumentModel _document;
};

class QORStandInDmtDocument
    : public QORStandInExtension<QORStandInDmtDocument, QORIPLMDmtDocument> {
 public:
  static constexpr const char* kClassName = "QORStandInDmtDocument";

  HRESULT GetFile(QORIPLMDmtFile** file, const QORUnicodeString& key) override {
    // Comes before the checks, so calls that fail are recorded as well.
    QORStandIn::RecordArguments("QORIPLMDmtDocument::GetFile", key.ConvertToUTF8());
    if (!file) return E_FAIL;
    *file = nullptr;
    if (QORStandIn::FaultShouldFail("QORIPLMDmtDocument::GetFile")) return E_FAIL;
    const QORPLMDocumentModel& document = Model().Data<QORPLMDocumentModel>();
    // A document without a file is a plain failure, with the output already set to null.
    if (!document.hasFile) return E_FAIL;
    *file = QORStandInNewObject<QORStandInDmtFile>(document);
    // A null here can only mean that the allocation failed.
    return *file ? S_OK : E_OUTOFMEMORY;
  }
};

const bool kFiled = (QORStandInDmtDocument::FileFor(kQORPLMDocument), true);

}  // namespace

void QORImmDocViewerServices::OpenFileInEditor(const QORUnicodeString& path) {
  // The method returns nothing, so an injected fault shows only as a missing effect.
  if (QORStandIn::FaultShouldFail("QORImmDocViewerServices::OpenFileInEditor")) return;
  QORStandIn::RecordEffect("QORImmDocViewerServices::OpenFileInEditor", path.ConvertToUTF8());
}
