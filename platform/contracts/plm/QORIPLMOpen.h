// The PLM open service and its parameters.
#ifndef QORIPLMOpen_h
#define QORIPLMOpen_h

#include "QORIAdpPLMIdentificator.h"
#include "QORUnicodeString.h"

using QORListValQORString = QORListVal<QORString>;

// How objects are opened and navigated.
class QOR_PLATFORM_API QORMQDNavOpenParameters {
 public:
  HRESULT SetModeValue(int mode);
  int GetModeValue() const { return _mode; }

 private:
  int _mode = 0;
};

extern "C" QOR_PLATFORM_API const IID IID_QORIPLMOpen;

class QOR_PLATFORM_API QORIPLMOpen : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIPLMOpen; }
  static QORMetaClass* MetaObject();
  ~QORIPLMOpen() override;

  // Opens the objects of `toOpen`, loading those of `toLoad` with them, and
  // appends to `opened` a new reference to each object opened (the caller
  // releases them). Messages and an error text may be filled. `activate`:
  // the first opened object becomes the editor's; `readOnly`: nothing is locked.
  virtual HRESULT OpenObjects(QORListPtrQORIAdpPLMIdentificator& toOpen,
                              QORListPtrQORIAdpPLMIdentificator& toLoad,
                              QORMQDNavOpenParameters& parameters, QORListValQORString& messages,
                              QORString& errorText, QORListPtrQORBaseUnknown& opened, bool activate,
                              bool readOnly) = 0;
};

using QORIPLMOpen_var = QORTypedVar<QORIPLMOpen>;

class QOR_PLATFORM_API QORPLMServices {
 public:
  // The session's open service as a new reference in *service, or null there.
  static HRESULT GetOpenServices(QORIPLMOpen** service);
};

#endif
