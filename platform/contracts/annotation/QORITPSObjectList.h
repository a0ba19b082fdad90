#ifndef QORITPSObjectList_h
#define QORITPSObjectList_h

#include "QORVar.h"

// A plain list object of the annotation services (views under an extraction
// view, content of a view), items numbered from 0. Each item handed out is a
// new reference.
class QOR_PLATFORM_API QORITPSObjectList : public IUnknown {
 public:
  virtual HRESULT GetCount(unsigned int& count) = 0;
  virtual HRESULT GetItem(unsigned int index, IUnknown** item) = 0;

 protected:
  ~QORITPSObjectList() = default;
};
using QORITPSObjectList_var = QORTypedVar<QORITPSObjectList>;

#endif
