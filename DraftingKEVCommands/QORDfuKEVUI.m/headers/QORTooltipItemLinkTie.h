// The tie that offers QORI3DMTooltipItemLink for a tooltip-item class Item:
// it carries the interface's table and forwards each link operation to the
// item, which keeps them as plain members. Identity and reference count are
// the platform's (QORTie.h). One instantiation per tooltip-item class, each
// with its own tie meta object and tie cache.
#ifndef QORTooltipItemLinkTie_h
#define QORTooltipItemLinkTie_h

#include "QORI3DMTooltipItemLink.h"
#include "QORMetaClass.h"
#include "QORTie.h"

template <class Item>
class QORTooltipItemLinkTie : public QORI3DMTooltipItemLink {
 public:
  // Creation function of the tie: an existing tie of the item, a new one, or
  // null when no memory is left. `first` is the item served.
  static IUnknown* Create(QORBaseUnknown* first, QORBaseUnknown* second) {
    if (IUnknown* existing = Tie_Link(first, second, IID_QORI3DMTooltipItemLink)) return existing;
    auto* tie = new QORTooltipItemLinkTie;
    if (!tie) return nullptr;
    QORMetaClass* itemMeta = Item::MetaObject();
    tie_cache = Tie_Construct(tie, TieMetaObject(), &tie->_impl, 1, first, itemMeta->GetClassId(),
                              itemMeta->GetTypeOfClass(), tie_cache, &Item::CreateItself, second,
                              &tie->_second);
    return tie;
  }

  // Made on first use; never entered in the dictionary, never freed.
  static QORMetaClass* TieMetaObject() {
    if (!tie_meta_object)
      tie_meta_object =
          new QORMetaClass(&IID_QORI3DMTooltipItemLink, "QORI3DMTooltipItemLink",
                           QORI3DMTooltipItemLink::MetaObject(), Item::MetaObject(), QOR_TYPE_TIE);
    return tie_meta_object;
  }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, _impl, _second, TieMetaObject(), 1, iid, out);
  }
  using QORBaseUnknown::QueryInterface;
  ULONG AddRef() override {
    return Tie_AddRef(_impl, TieMetaObject()->GetTypeOfClass(), &_refCount);
  }
  ULONG Release() override {
    int destroy = 0;
    const ULONG count =
        Tie_Release(&destroy, &_impl, _second, TieMetaObject()->GetTypeOfClass(), &_refCount);
    if (destroy) delete this;
    return count;
  }
  ~QORTooltipItemLinkTie() override {
    Tie_Destruct(this, &_impl, TieMetaObject()->GetTypeOfClass(), _refCount);
  }
  QORMetaClass* GetMetaObject() const override { return TieMetaObject(); }

  // The platform sets the implementation before the first call; no check of our own.
  unsigned char IsLinkSelectable() override { return ItemOf()->IsLinkSelectable(); }
  HRESULT OpenLink() override { return ItemOf()->OpenLink(); }
  HRESULT GetLinkText(QORUnicodeString& text) override { return ItemOf()->GetLinkText(text); }

 private:
  QORTooltipItemLinkTie() = default;
  Item* ItemOf() const { return static_cast<Item*>(_impl); }

  static inline QORMetaClass* tie_meta_object = nullptr;
  static inline void* tie_cache = nullptr;
};

#endif
