// Tooltip item of a 3D-markup link to a requirement; following the link selects it and starts the
// requirement viewer.
#ifndef QOR3DMTooltipItemRequirement_h
#define QOR3DMTooltipItemRequirement_h

#include "QORDfuKEVUIExport.h"
#include "QORI3DMTooltipItem.h"
#include "QORIPLMComponent.h"
#include "QORKEVTooltipTexts.h"

class QOR_KEV_EXPORT QOR3DMTooltipItemRequirement : public QORI3DMTooltipItem {
 public:
  QOR3DMTooltipItemRequirement(const QORUnicodeString& title, QORIPLMComponent* requirement,
                               const QORUnicodeString& linkText, const QORUnicodeString& comment);
  ~QOR3DMTooltipItemRequirement() override;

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
  QOR3DMTooltipItemRequirement(const QOR3DMTooltipItemRequirement&) = delete;
  QOR3DMTooltipItemRequirement& operator=(const QOR3DMTooltipItemRequirement&) = delete;

  static QORMetaClass* meta_object;

  QORKEVTooltipTexts _texts;
  QORIPLMComponent_var _requirement;  // one reference while not null
};

#endif
