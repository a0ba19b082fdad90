// The platform's own QORI3DMViewsOfComponent of annotation sets and
// annotation views: appends the views the model holds for each operation.
#include "QORI3DMViewsOfComponent.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORViewsOfComponentModel.h"

#include <vector>

namespace {

using ViewsMember = std::vector<QORBaseUnknown_var> QORViewsOfComponentModel::*;

class QORStandInViewsOfComponent final
    : public QORStandInExtension<QORStandInViewsOfComponent, QORI3DMViewsOfComponent> {
 public:
  static constexpr const char* kClassName = "QORStandInViewsOfComponent";

  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override {
    return Answer("GetAllViews", &QORViewsOfComponentModel::allViews, views);
  }
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views) override {
    return Answer("GetSubViews", &QORViewsOfComponentModel::subViews, views);
  }
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override {
    return Answer("GetMainView", &QORViewsOfComponentModel::mainView, views);
  }
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override {
    return Answer("GetOwningView", &QORViewsOfComponentModel::owningView, views);
  }
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views) override {
    return Answer("GetAdditionalViews", &QORViewsOfComponentModel::additionalViews, views);
  }

 private:
  // The member pointer picks the vector to read, and the operation name lets the gate tell the
  // five queries apart. A failing gate leaves the caller's list unchanged.
  HRESULT Answer(const char* operation, ViewsMember member, QORListValQORBaseUnknown_var& views) {
    if (QORStandInGate::Fails("QORI3DMViewsOfComponent", operation)) return E_FAIL;
    const QORViewsOfComponentModel& m = Model().Data<QORViewsOfComponentModel>();
    // The list is not cleared first, so earlier entries stay. The views are appended whatever
    // m.result says, and an empty vector adds nothing yet still returns that result.
    for (const QORBaseUnknown_var& view : m.*member) views.Append(view);
    return m.result;
  }
};

// Both late types share this class, so Answer reads the same kind of model data for either.
const QORStandInRegistration<QORStandInViewsOfComponent> kRegisteredViewsOfComponent{"QORTPSSet",
                                                                                     "QORTPSView"};

}  // namespace
