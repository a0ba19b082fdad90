// The annotation services' plain list object: a copy of the items it was
// made with; a null item is one the list cannot give.
#ifndef QORStandInObjectList_h
#define QORStandInObjectList_h

#include "QORITPSObjectList.h"
#include "QORStandInExtension.h"
#include "QORVar.h"

#include <vector>

class QORStandInObjectList : public QORStandInUnknown<QORITPSObjectList> {
 public:
  QORStandInObjectList(const std::vector<QORBaseUnknown_var>& items, HRESULT countResult)
      : QORStandInUnknown("QORTPSObjectList"), _items(items), _countResult(countResult) {}

  HRESULT GetCount(unsigned int& count) override {
    if (QORStandIn::FaultShouldFail("QORITPSObjectList::GetCount")) return E_FAIL;
    if (_countResult < 0) return _countResult;
    count = static_cast<unsigned int>(_items.size());
    return S_OK;
  }

  HRESULT GetItem(unsigned int index, IUnknown** item) override {
    if (!item) return E_FAIL;
    *item = nullptr;
    if (QORStandIn::FaultShouldFail("QORITPSObjectList::GetItem")) return E_FAIL;
    if (index >= _items.size() || !_items[index]) return E_FAIL;
    QORBaseUnknown* object = _items[index].get();
    object->AddRef();
    *item = object;
    return S_OK;
  }

 private:
  std::vector<QORBaseUnknown_var> _items;
  HRESULT _countResult;
};

#endif
