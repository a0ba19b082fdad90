/*
 * Supplies the texts of a tooltip entry, a title and a comment, each fetched by its own call with
 * its own result code, so one can fail without the other.
 */
#ifndef QORI3DMTooltipItem_h
#define QORI3DMTooltipItem_h

#include "QORUnicodeString.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORI3DMTooltipItem;

class QOR_PLATFORM_API QORI3DMTooltipItem : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORI3DMTooltipItem; }
  static QORMetaClass* MetaObject();
  ~QORI3DMTooltipItem() override;

  virtual HRESULT GetTitle(QORUnicodeString& title) = 0;
  virtual HRESULT GetComment(QORUnicodeString& comment) = 0;
};
using QORI3DMTooltipItem_var = QORTypedVar<QORI3DMTooltipItem>;

#endif
