#ifndef QORIReqEntity_h
#define QORIReqEntity_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIReqEntity;

// Answered by requirement objects; markup code asks for it by name ("QORIReqEntity").
class QOR_PLATFORM_API QORIReqEntity : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIReqEntity; }
  static QORMetaClass* MetaObject();
  ~QORIReqEntity() override;
};

#endif
