// The platform's QORIDrwEltInView and QORIDbsViewText of annotation texts:
// both name the view that holds the text.
#include "QORIDbsViewText.h"
#include "QORStandInExtension.h"
#include "QORStandInInterfaces.h"

// Tells which view holds an annotation text, through two interfaces that share one lookup. Both
// extensions ask ViewOf, which reads the text's QORElementViewModel, so they agree on the view and
// differ in how they report a missing one or a failure.
extern "C" const IID IID_QORIDrwEltInView = {0x5E0C4003, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x40, 0x03}};
QORMetaClass* QORIDrwEltInView::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDrwEltInView, "QORIDrwEltInView");
  return meta;
}
QORIDrwEltInView::~QORIDrwEltInView() = default;

extern "C" const IID IID_QORIDbsViewText = {0x5E0C4004, 0x7A21, 0x4D0E, {0xA1, 0x3B, 0x52, 0x9F, 0x6C, 0x00, 0x40, 0x04}};
QORMetaClass* QORIDbsViewText::MetaObject() {
  static QORMetaClass* meta = QORStandInInterfaceMeta(&IID_QORIDbsViewText, "QORIDbsViewText");
  return meta;
}
QORIDbsViewText::~QORIDbsViewText() = default;

namespace {

// A text without view data gives an empty pointer, the same as data whose view is not set.
QORBaseUnknown_var ViewOf(QORModelObject& element) {
  const QORElementViewModel* data = element.FindData<QORElementViewModel>();
  return data ? data->view : QORBaseUnknown_var();
}

class QORStandInEltInView : public QORStandInExtension<QORStandInEltInView, QORIDrwEltInView> {
 public:
  static constexpr const char* kClassName = "QORStandInEltInView";

  QORBaseUnknown_var GetView() override {
    // An injected fault gives an empty pointer, just like a text that has no view.
    if (QORStandIn::FaultShouldFail("QORIDrwEltInView::GetView")) return {};
    return ViewOf(Model());
  }
};

class QORStandInViewText : public QORStandInExtension<QORStandInViewText, QORIDbsViewText> {
 public:
  static constexpr const char* kClassName = "QORStandInViewText";

  HRESULT GetView(QORBaseUnknown_var& view) override {
    if (QORStandIn::FaultShouldFail("QORIDbsViewText::GetView")) return E_FAIL;
    // The output is overwritten even when no view is found, so a caller's earlier pointer does not
    // survive an S_FALSE. After an injected fault it is left as it was.
    view = ViewOf(Model());
    return view ? S_OK : S_FALSE;
  }
};

const bool kFiled = (QORStandInEltInView::FileFor("QORTPSText"), QORStandInViewText::FileFor("QORTPSText"),
                     true);

}  // namespace
