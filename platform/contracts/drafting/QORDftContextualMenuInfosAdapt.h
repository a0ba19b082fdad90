// The platform's implementation of QORIDftContextualMenuInfos with default
// answers; extensions derive from it and replace the answers they own.
#ifndef QORDftContextualMenuInfosAdapt_h
#define QORDftContextualMenuInfosAdapt_h

#include "QORIDftContextualMenuInfos.h"

class QOR_PLATFORM_API QORDftContextualMenuInfosAdapt : public QORIDftContextualMenuInfos {
 public:
  QORDftContextualMenuInfosAdapt();
  ~QORDftContextualMenuInfosAdapt() override;

  HRESULT IsLocked() override;
  HRESULT AllowReservedAction() override;
  HRESULT AllowActivateView() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowRootUpgrade() override;
  HRESULT AllowViewPositioning() override;
  HRESULT AllowViewLinkPositioning(QORDftViewLinkPositioningInfos*& infos) override;
  HRESULT IsExplodable() override;
  HRESULT IsExposable() override;
  HRESULT IsReferenceReplaceable() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowDisplayViewIn3D() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowEditDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowDeleteDisplayViewHistory() override;
  HRESULT AllowHideShowIn3D(unsigned char& allowed) override;
  HRESULT AllowChangeProfileSupport() override;

 protected:
  // The platform's general rule for aligning a view text.
  HRESULT AllowViewTextAlignmentGeneric();
};

#endif
