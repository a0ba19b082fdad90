// What a tooltip item shows, the same in the three tooltip-item classes: a
// title, a comment and a link text, copied at construction and never changed,
// and a link that can always be followed. Each class holds one of these as
// its first member and answers its exported text operations from it.
#ifndef QORKEVTooltipTexts_h
#define QORKEVTooltipTexts_h

#include "QORPlatformTypes.h"
#include "QORUnicodeString.h"

class QORKEVTooltipTexts {
 public:
  // The link text comes before the comment, as in the items' constructors.
  QORKEVTooltipTexts(const QORUnicodeString& title, const QORUnicodeString& linkText,
                     const QORUnicodeString& comment)
      : _title(title), _comment(comment), _linkText(linkText) {}

  HRESULT GetTitle(QORUnicodeString& title) const { return Answer(_title, title); }
  HRESULT GetComment(QORUnicodeString& comment) const { return Answer(_comment, comment); }
  HRESULT GetLinkText(QORUnicodeString& text) const { return Answer(_linkText, text); }
  // Whatever the item holds.
  static unsigned char IsLinkSelectable() { return 1; }

 private:
  static HRESULT Answer(const QORUnicodeString& text, QORUnicodeString& answer) {
    answer = text;
    return S_OK;
  }

  // In this order: other modules build the items from their declarations.
  QORUnicodeString _title;
  QORUnicodeString _comment;
  QORUnicodeString _linkText;
};

#endif
