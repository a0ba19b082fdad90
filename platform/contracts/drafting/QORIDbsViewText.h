#ifndef QORIDbsViewText_h
#define QORIDbsViewText_h

#include "QORIDrwEltInView.h"

extern "C" QOR_PLATFORM_API const IID IID_QORIDbsViewText;

// A text of a view, as the drafting services know it: the same view as the
// element's QORIDrwEltInView answers.
class QOR_PLATFORM_API QORIDbsViewText : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDbsViewText; }
  static QORMetaClass* MetaObject();
  ~QORIDbsViewText() override;

  // Puts the view of the text into `view` (empty when it has none).
  virtual HRESULT GetView(QORBaseUnknown_var& view) = 0;
};
using QORIDbsViewText_var = QORTypedVar<QORIDbsViewText>;

#endif
