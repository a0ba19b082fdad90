// Tooltip item of a 3D-markup link to a PLM component; following the link opens the component.
#ifndef QOR3DMTooltipItemPLMDoc_h
#define QOR3DMTooltipItemPLMDoc_h

#include "QORDfuKEVUIExport.h"
#include "QORI3DMTooltipItem.h"
#include "QORIPLMComponent.h"
#include "QORKEVTooltipTexts.h"

class QOR_KEV_EXPORT QOR3DMTooltipItemPLMDoc : public QORI3DMTooltipItem {
 public:
  QOR3DMTooltipItemPLMDoc(const QORUnicodeString& title, QORIPLMComponent* component,
                          const QORUnicodeString& linkText, const QORUnicodeString& comment);
  ~QOR3DMTooltipItemPLMDoc() override;

  static QORMetaClass* MetaObject();
  static const char* ClassName();
  static const CLSID& ClassId();
  // The platform never makes a tooltip item itself: always null.
  static QORBaseUnknown* CreateItself();

  QORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* name) const override;

  HRESULT GetTitle(QORUnicodeString& title) override;
  HRESULT GetComment(QORUnicodeString& comment) override;

  // Reached through the link tie.
  HRESULT GetLinkText(QORUnicodeString& text);
  unsigned char IsLinkSelectable();
  HRESULT OpenLink();

 private:
  QOR3DMTooltipItemPLMDoc(const QOR3DMTooltipItemPLMDoc&) = delete;
  QOR3DMTooltipItemPLMDoc& operator=(const QOR3DMTooltipItemPLMDoc&) = delete;

  static QORMetaClass* meta_object;

  QORKEVTooltipTexts _texts;
  QORIPLMComponent_var _component;  // one reference while not null
};

#endif
