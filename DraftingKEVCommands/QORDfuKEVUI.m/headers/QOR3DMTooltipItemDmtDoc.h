// Tooltip item of a 3D-markup link to a document; following the link opens the document's file.
#ifndef QOR3DMTooltipItemDmtDoc_h
#define QOR3DMTooltipItemDmtDoc_h

#include "QORDfuKEVUIExport.h"
#include "QORI3DMTooltipItem.h"
#include "QORIPLMDmtDocument.h"
#include "QORKEVTooltipTexts.h"

class QOR_KEV_EXPORT QOR3DMTooltipItemDmtDoc : public QORI3DMTooltipItem {
 public:
  QOR3DMTooltipItemDmtDoc(const QORUnicodeString& title, QORIPLMDmtDocument* document,
                          const QORUnicodeString& linkText, const QORUnicodeString& comment);
  ~QOR3DMTooltipItemDmtDoc() override;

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
  QOR3DMTooltipItemDmtDoc(const QOR3DMTooltipItemDmtDoc&) = delete;
  QOR3DMTooltipItemDmtDoc& operator=(const QOR3DMTooltipItemDmtDoc&) = delete;

  static QORMetaClass* meta_object;

  QORKEVTooltipTexts _texts;
  QORIPLMDmtDocument_var _document;  // one reference while not null
};

#endif
