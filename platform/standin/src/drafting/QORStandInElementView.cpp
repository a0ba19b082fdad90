// The platform's QORIDrwEltInView and QORIDbsViewText of annotation texts:
// both name the view that holds the text.
#include "QORElementViewModel.h"
#include "QORIDbsViewText.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

// Shared by both interfaces below so that they name the same view. An element without data gives
// an empty result, as does one whose view is unset.
QORBaseUnknown_var ViewOf(QORModelObject& element) {
  const QORElementViewModel* data = element.FindData<QORElementViewModel>();
  return data ? data->view : QORBaseUnknown_var();
}

class QORStandInEltInView final
    : public QORStandInExtension<QORStandInEltInView, QORIDrwEltInView> {
 public:
  static constexpr const char* kClassName = "QORStandInEltInView";

  QORBaseUnknown_var GetView() override {
    if (QORStandInGate::Fails("QORIDrwEltInView", "GetView")) return {};
    // Has no result code, so an empty view may mean a gate failure or a text held by no view.
    return ViewOf(Model());
  }
};

class QORStandInViewText final : public QORStandInExtension<QORStandInViewText, QORIDbsViewText> {
 public:
  static constexpr const char* kClassName = "QORStandInViewText";

  HRESULT GetView(QORBaseUnknown_var& view) override {
    if (QORStandInGate::Fails("QORIDbsViewText", "GetView")) return E_FAIL;
    // Assigned even when no view is found, so an old value in the caller's variable is cleared.
    // S_FALSE then marks the missing view, and E_FAIL is left for the gate.
    view = ViewOf(Model());
    return view ? S_OK : S_FALSE;
  }
};

const QORStandInRegistration<QORStandInEltInView> kRegisteredEltInView{"QORTPSText"};
const QORStandInRegistration<QORStandInViewText> kRegisteredViewText{"QORTPSText"};

}  // namespace
