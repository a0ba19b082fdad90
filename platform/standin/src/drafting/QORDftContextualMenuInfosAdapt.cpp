// Default contextual-menu answers of a drafting view: the usual commands are
// offered, the view is neither locked nor explodable. Reserved actions,
// view-text alignment and displaying the view are not offered by default:
// a drafting view that allows them says so itself (the generic alignment
// rule allows it).
#include "QORDftContextualMenuInfosAdapt.h"

QORDftContextualMenuInfosAdapt::QORDftContextualMenuInfosAdapt() = default;
QORDftContextualMenuInfosAdapt::~QORDftContextualMenuInfosAdapt() = default;

HRESULT QORDftContextualMenuInfosAdapt::IsLocked() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowReservedAction() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowActivateView() { return S_OK; }
HRESULT QORDftContextualMenuInfosAdapt::AllowForcePickMode() { return S_OK; }
HRESULT QORDftContextualMenuInfosAdapt::AllowAddViewText() { return S_OK; }
HRESULT QORDftContextualMenuInfosAdapt::AllowViewTextAlignment() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowRootUpgrade() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowViewPositioning() { return S_OK; }
HRESULT QORDftContextualMenuInfosAdapt::AllowViewLinkPositioning(
    QORDftViewLinkPositioningInfos*& infos) {
  infos = nullptr;
  return S_FALSE;
}
HRESULT QORDftContextualMenuInfosAdapt::IsExplodable() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::IsExposable() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::IsReferenceReplaceable() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowDisplayView() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowDisplayViewIn3D() { return S_OK; }
HRESULT QORDftContextualMenuInfosAdapt::AllowCaptureDisplayArea() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowEditDisplayArea() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowRemoveDisplayArea() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowDeleteDisplayViewHistory() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowHideShowIn3D(unsigned char& allowed) {
  allowed = 1;
  return S_OK;
}
HRESULT QORDftContextualMenuInfosAdapt::AllowChangeProfileSupport() { return S_FALSE; }
HRESULT QORDftContextualMenuInfosAdapt::AllowViewTextAlignmentGeneric() { return S_OK; }
