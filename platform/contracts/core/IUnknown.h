#ifndef IUnknown_h
#define IUnknown_h

#include "QORPlatformTypes.h"

extern "C" QOR_PLATFORM_API const IID IID_IUnknown;

// The three operations every object of the object modeler answers.
class QOR_PLATFORM_API IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

#endif
