#ifndef QORIPLMComponent_h
#define QORIPLMComponent_h

#include "QORIAdpPLMIdentificator.h"
#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIPLMComponent;

class QOR_PLATFORM_API QORIPLMComponent : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIPLMComponent; }
  static QORMetaClass* MetaObject();
  ~QORIPLMComponent() override;

  // The component's identificator as a new reference in *id, or null there.
  virtual HRESULT GetIdentificator(QORIAdpPLMIdentificator** id) = 0;
};
using QORIPLMComponent_var = QORTypedVar<QORIPLMComponent>;

#endif
