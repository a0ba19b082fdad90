// A path of objects from a root down to a leaf, as the editor and selection
// know them. Reference-counted; a copy is a new path with the same objects.
#ifndef QORPathElement_h
#define QORPathElement_h

#include "QORVar.h"

#include <vector>

class QOR_PLATFORM_API QORPathElement : public QORBaseUnknown {
 public:
  QORPathElement();
  // A path holding the one object.
  explicit QORPathElement(QORBaseUnknown* object);
  QORPathElement(const QORPathElement& other);
  QORPathElement& operator=(const QORPathElement& other);
  ~QORPathElement() override;

  QORMetaClass* GetMetaObject() const override;
  static QORMetaClass* MetaObject();

  int GetSize() const { return static_cast<int>(_objects.size()); }
  // The object at a position from 0 (the root), or null.
  QORBaseUnknown* GetItem(int index) const;
  // The last object of the path, or null when it is empty.
  QORBaseUnknown* Leaf() const;
  void AddChild(QORBaseUnknown* object);

 private:
  std::vector<QORBaseUnknown_var> _objects;
};
using QORPathElement_var = QORTypedVar<QORPathElement>;

#endif
