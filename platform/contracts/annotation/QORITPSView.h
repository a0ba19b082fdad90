#ifndef QORITPSView_h
#define QORITPSView_h

#include "QORITPSObjectList.h"
#include "QORMath.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORITPSView;

class QOR_PLATFORM_API QORITPSView : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORITPSView; }
  static QORMetaClass* MetaObject();
  ~QORITPSView() override;

  // A new reference to the list of the view's content, or null.
  virtual HRESULT GetContentList(QORITPSObjectList*& list) = 0;
  // A newly allocated plane that the caller deletes, or null.
  virtual HRESULT GetPlane(QORMathPlane*& plane) = 0;
  // The view's 2D extent in its own plane; 0 when read.
  virtual HRESULT GetBoxCorners(QORMathPoint2D& low, QORMathPoint2D& high) = 0;
};
using QORITPSView_var = QORTypedVar<QORITPSView>;

#endif
