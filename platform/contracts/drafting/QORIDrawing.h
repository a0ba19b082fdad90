/*
 * Gives drawings an interface identity to query for; it adds no operation beyond those of
 * QORBaseUnknown.
 */
#ifndef QORIDrawing_h
#define QORIDrawing_h

#include "QORVar.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDrawing;

class QOR_PLATFORM_API QORIDrawing : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDrawing; }
  static QORMetaClass* MetaObject();
  ~QORIDrawing() override;
};
using QORIDrawing_var = QORTypedVar<QORIDrawing>;

#endif
