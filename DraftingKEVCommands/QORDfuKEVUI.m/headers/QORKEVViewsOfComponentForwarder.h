// The drafting side's QORIDbsViewsOfComponent of an annotation object: each
// operation hands the caller's list to the same operation of the object's
// QORI3DMViewsOfComponent, so both interfaces name the same views.
//
// Derived supplies kClassName, kLateType and HandOn, which calls Forward
// with its own report site; the body is the same for every annotation late
// type.
#ifndef QORKEVViewsOfComponentForwarder_h
#define QORKEVViewsOfComponentForwarder_h

#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORKEVExtension.h"
#include "ReportAssertion.h"

template <class Derived>
class QORKEVViewsOfComponentForwarder : public QORKEVExtension<Derived, QORIDbsViewsOfComponent> {
 public:
  HRESULT GetAllViews(QORListValQORBaseUnknown_var& views) override {
    return Self().HandOn(&QORI3DMViewsOfComponent::GetAllViews, views);
  }
  // The drafting side's option has no counterpart in 3D markup.
  HRESULT GetSubViews(QORListValQORBaseUnknown_var& views, int) override {
    return Self().HandOn(&QORI3DMViewsOfComponent::GetSubViews, views);
  }
  HRESULT GetMainView(QORListValQORBaseUnknown_var& views) override {
    return Self().HandOn(&QORI3DMViewsOfComponent::GetMainView, views);
  }
  HRESULT GetOwningView(QORListValQORBaseUnknown_var& views) override {
    return Self().HandOn(&QORI3DMViewsOfComponent::GetOwningView, views);
  }
  HRESULT GetAdditionalViews(QORListValQORBaseUnknown_var& views, int) override {
    return Self().HandOn(&QORI3DMViewsOfComponent::GetAdditionalViews, views);
  }

 protected:
  using Operation = HRESULT (QORI3DMViewsOfComponent::*)(QORListValQORBaseUnknown_var&);

  // Without markup views of its own the object names none; `site` is where
  // the class handed the operation on.
  HRESULT Forward(Operation operation, QORListValQORBaseUnknown_var& views,
                  const ReportSite& site) {
    QORI3DMViewsOfComponent_var markup = QORQuery<QORI3DMViewsOfComponent>(this->GetImpl(0));
    if (!markup) {
      ReportNullHandle(site);
      return E_UNEXPECTED;
    }
    return (markup.get()->*operation)(views);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

#endif
