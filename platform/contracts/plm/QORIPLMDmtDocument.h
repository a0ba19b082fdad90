#ifndef QORIPLMDmtDocument_h
#define QORIPLMDmtDocument_h

#include "QORIPLMDmtFile.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIPLMDmtDocument;

class QOR_PLATFORM_API QORIPLMDmtDocument : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIPLMDmtDocument; }
  static QORMetaClass* MetaObject();
  ~QORIPLMDmtDocument() override;

  // The document's file under `key` (the empty key: its main file), as a new
  // reference in *file, or null there.
  virtual HRESULT GetFile(QORIPLMDmtFile** file, const QORUnicodeString& key) = 0;
};
using QORIPLMDmtDocument_var = QORTypedVar<QORIPLMDmtDocument>;

#endif
