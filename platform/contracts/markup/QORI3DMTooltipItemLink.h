/*
 * Adds link behaviour to a tooltip entry: its text, whether it can be selected, and opening it. It
 * does not derive from QORI3DMTooltipItem, so each interface must be queried for separately.
 */
#ifndef QORI3DMTooltipItemLink_h
#define QORI3DMTooltipItemLink_h

#include "QORUnicodeString.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORI3DMTooltipItemLink;

class QOR_PLATFORM_API QORI3DMTooltipItemLink : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORI3DMTooltipItemLink; }
  static QORMetaClass* MetaObject();
  ~QORI3DMTooltipItemLink() override;

  virtual unsigned char IsLinkSelectable() = 0;
  virtual HRESULT OpenLink() = 0;
  virtual HRESULT GetLinkText(QORUnicodeString& text) = 0;
};
using QORI3DMTooltipItemLink_var = QORTypedVar<QORI3DMTooltipItemLink>;

#endif
