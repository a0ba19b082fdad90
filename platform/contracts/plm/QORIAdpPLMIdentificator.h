#ifndef QORIAdpPLMIdentificator_h
#define QORIAdpPLMIdentificator_h

#include "QORLists.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIAdpPLMIdentificator;

// What identifies a PLM component in the repository.
class QOR_PLATFORM_API QORIAdpPLMIdentificator : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIAdpPLMIdentificator; }
  static QORMetaClass* MetaObject();
  ~QORIAdpPLMIdentificator() override;

  // The identifier as text, for messages and traces.
  virtual const char* GetIdentifierText() const = 0;
};
using QORIAdpPLMIdentificator_var = QORTypedVar<QORIAdpPLMIdentificator>;
using QORListPtrQORIAdpPLMIdentificator = QORListPtr<QORIAdpPLMIdentificator>;

#endif
