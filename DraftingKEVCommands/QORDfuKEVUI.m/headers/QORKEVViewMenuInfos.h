// Contextual-menu answers shared by annotation views and extraction views.
//
// Derived supplies kClassName and kLateType, its own AllowAddViewText, and
// the entries that check what they need, each asking the shared answer here
// with its own report site; everything else the two classes answer alike.
// Entries not overridden here keep the adapter's answer.
#ifndef QORKEVViewMenuInfos_h
#define QORKEVViewMenuInfos_h

#include "QORDftContextualMenuInfosAdapt.h"
#include "QORIDbsViewTextAccess.h"
#include "QORIDftCheckableObject.h"
#include "QORIDftReframeAreaDefinition.h"
#include "QORIViewNameOwner.h"
#include "QORKEVExtension.h"
#include "ReportAssertion.h"

template <class Derived>
class QORKEVViewMenuInfos
    : public QORKEVExtension<Derived, QORIDftContextualMenuInfos, QORDftContextualMenuInfosAdapt> {
 public:
  HRESULT AllowReservedAction() override { return E_NOTIMPL; }

  // Only a view with a name has a view text to align.
  HRESULT AllowViewTextAlignment() override {
    if (!HasViewName()) return E_NOTIMPL;
    return this->AllowViewTextAlignmentGeneric();
  }

  HRESULT AllowRootUpgrade() override { return E_NOTIMPL; }
  HRESULT AllowEditDisplayArea() override { return E_NOTIMPL; }

 protected:
  // The shared answers; `site` is where the class asks for them.

  HRESULT DisplayViewAnswer(const ReportSite& site) {
    QORIDftCheckableObject_var checkable = QORQuery<QORIDftCheckableObject>(this->GetImpl(0));
    if (!checkable) {
      ReportNullHandle(site);
      return E_UNEXPECTED;
    }
    return S_OK;
  }

  HRESULT CaptureDisplayAreaAnswer(const ReportSite& site) {
    QORIDftReframeAreaDefinition_var area =
        QORQuery<QORIDftReframeAreaDefinition>(this->GetImpl(0));
    if (!area) {
      ReportNullHandle(site);
      return E_UNEXPECTED;
    }
    return S_OK;
  }

  // A display area can be removed once it can be read.
  HRESULT RemoveDisplayAreaAnswer(const ReportSite& site) {
    QORIDftReframeAreaDefinition_var area =
        QORQuery<QORIDftReframeAreaDefinition>(this->GetImpl(0));
    if (!area) {
      ReportNullHandle(site);
      return E_UNEXPECTED;
    }
    QORMathPoint2D centre(0, 0);
    double width = 0, height = 0;
    const HRESULT hr = area->GetAreaDefinition(centre, width, height);
    if (hr < 0) {
      ReportFalse(site);
      return E_UNEXPECTED;
    }
    return hr;
  }

  bool HasViewName() const {
    QORIViewNameOwner_var owner = QORQuery<QORIViewNameOwner>(this->GetImpl(0));
    return owner.get() != nullptr;
  }

  // A named view may take a view text while it has none.
  HRESULT AllowAddViewTextOfNamedView(const ReportSite& site) {
    QORIDbsViewTextAccess_var access = QORQuery<QORIDbsViewTextAccess>(this->GetImpl(0));
    if (!access) {
      ReportNullHandle(site);
      return E_UNEXPECTED;
    }
    const HRESULT hr = access->HasViewText();
    if (hr < 0) {
      ReportFalse(site);
      return E_UNEXPECTED;
    }
    return hr == S_OK ? S_FALSE : S_OK;
  }
};

#endif
