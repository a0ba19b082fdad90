// The annotation services' plain list object: the items of a component's
// model, read where they are; a null item is one the list cannot give. The
// list holds the component, so the items stay while the list lives; copying
// them instead would touch every item twice more (a reference taken, one
// released) for a list that is read once, which shows with many items.
#ifndef QORStandInObjectList_h
#define QORStandInObjectList_h

#include "QORITPSObjectList.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORVar.h"

#include <vector>

class QORStandInObjectList : public QORStandInUnknown<QORITPSObjectList> {
 public:
  // `items` belongs to `owner`'s model.
  QORStandInObjectList(QORBaseUnknown* owner, const std::vector<QORBaseUnknown_var>& items,
                       HRESULT countResult)
      : QORStandInUnknown("QORTPSObjectList"),
        _owner(owner),
        _items(items),
        _countResult(countResult) {}

  HRESULT GetCount(unsigned int& count) override {
    if (QORStandInGate::Fails("QORITPSObjectList", "GetCount")) return E_FAIL;
    if (_countResult < 0) return _countResult;
    count = static_cast<unsigned int>(_items.size());
    return S_OK;
  }

  HRESULT GetItem(unsigned int index, IUnknown** item) override {
    if (!item) return E_FAIL;
    *item = nullptr;
    if (QORStandInGate::Fails("QORITPSObjectList", "GetItem")) return E_FAIL;
    if (index >= _items.size() || !_items[index]) return E_FAIL;
    QORBaseUnknown* object = _items[index].get();
    object->AddRef();
    *item = object;
    return S_OK;
  }

 private:
  QORBaseUnknown_var _owner;
  const std::vector<QORBaseUnknown_var>& _items;
  HRESULT _countResult;
};

#endif
