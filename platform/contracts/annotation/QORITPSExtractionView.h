#ifndef QORITPSExtractionView_h
#define QORITPSExtractionView_h

#include "QORITPSObjectList.h"
#include "QORLists.h"
#include "QORMath.h"
#include "QORVar.h"
extern "C" QOR_PLATFORM_API const IID IID_QORITPSExtractionView;

class QOR_PLATFORM_API QORITPSExtractionView : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORITPSExtractionView; }
  static QORMetaClass* MetaObject();
  ~QORITPSExtractionView() override;

  // A new reference to the list of annotation views under the extraction view, or null.
  virtual HRESULT GetViewList(QORITPSObjectList*& list) = 0;
  // Appends newly allocated points that the caller frees.
  virtual HRESULT GetExtractionPoints(unsigned char& flag, QORRawCollPV& points,
                                      QORMathPlane& plane) = 0;
};
using QORITPSExtractionView_var = QORTypedVar<QORITPSExtractionView>;

#endif
