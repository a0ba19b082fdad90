#ifndef QORIPLMDmtFile_h
#define QORIPLMDmtFile_h

#include "QORUnicodeString.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIPLMDmtFile;

// The file of a document, as the document hands it out.
class QOR_PLATFORM_API QORIPLMDmtFile : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIPLMDmtFile; }
  static QORMetaClass* MetaObject();
  ~QORIPLMDmtFile() override;

  // Sets the path as the document stores it. Answers 1 when that path must
  // still be resolved (ResolveFilePath), 0 when it is usable as it is, and
  // another value when the file has no local path.
  virtual int GetFilePath(QORUnicodeString& path) = 0;
  // Replaces a stored path by the local path of the file; `mode` 0 resolves
  // without asking the user.
  virtual HRESULT ResolveFilePath(QORUnicodeString& path, int mode) = 0;
};
using QORIPLMDmtFile_var = QORTypedVar<QORIPLMDmtFile>;

#endif
