/*
 * Answers, one operation per menu action, whether a view's contextual commands apply. Most answers
 * travel in the HRESULT alone; two operations also fill an argument.
 */
#ifndef QORIDftContextualMenuInfos_h
#define QORIDftContextualMenuInfos_h

#include "QORVar.h"

class QORDftViewLinkPositioningInfos;
extern "C" QOR_PLATFORM_API const IID IID_QORIDftContextualMenuInfos;

class QOR_PLATFORM_API QORIDftContextualMenuInfos : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDftContextualMenuInfos; }
  static QORMetaClass* MetaObject();
  ~QORIDftContextualMenuInfos() override;

  /* S_OK and S_FALSE both pass SUCCEEDED, so a yes/no answer carried by an HRESULT needs a
     comparison with the exact code. */
  virtual HRESULT IsLocked() = 0;
  virtual HRESULT AllowReservedAction() = 0;
  virtual HRESULT AllowActivateView() = 0;
  virtual HRESULT AllowForcePickMode() = 0;
  virtual HRESULT AllowAddViewText() = 0;
  virtual HRESULT AllowViewTextAlignment() = 0;
  virtual HRESULT AllowRootUpgrade() = 0;
  virtual HRESULT AllowViewPositioning() = 0;
  /* Takes the pointer itself by reference, so an implementation can repoint the caller's variable.
     The class is only declared here; using its members needs its full definition. */
  virtual HRESULT AllowViewLinkPositioning(QORDftViewLinkPositioningInfos*& infos) = 0;
  virtual HRESULT IsExplodable() = 0;
  virtual HRESULT IsExposable() = 0;
  virtual HRESULT IsReferenceReplaceable() = 0;
  virtual HRESULT AllowDisplayView() = 0;
  virtual HRESULT AllowDisplayViewIn3D() = 0;
  virtual HRESULT AllowCaptureDisplayArea() = 0;
  virtual HRESULT AllowEditDisplayArea() = 0;
  virtual HRESULT AllowRemoveDisplayArea() = 0;
  virtual HRESULT AllowDeleteDisplayViewHistory() = 0;
  /* Here the answer has its own byte, apart from the call's result code. */
  virtual HRESULT AllowHideShowIn3D(unsigned char& allowed) = 0;
  virtual HRESULT AllowChangeProfileSupport() = 0;
};
using QORIDftContextualMenuInfos_var = QORTypedVar<QORIDftContextualMenuInfos>;

#endif
