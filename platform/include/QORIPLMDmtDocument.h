/*
 * Declares an interface of the QORBaseUnknown family with its identifier and meta object, and
 * names the typed handle for it.
 */
#ifndef QORIPLMDmtDocument_h
#define QORIPLMDmtDocument_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIPLMDmtDocument;

class QOR_PLATFORM_API QORIPLMDmtDocument : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIPLMDmtDocument; }
  static QORMetaClass* MetaObject();
  ~QORIPLMDmtDocument() override;

};
using QORIPLMDmtDocument_var = QORTypedVar<QORIPLMDmtDocument>;

#endif
