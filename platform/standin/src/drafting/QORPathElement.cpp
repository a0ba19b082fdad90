/*
 * Keeps an ordered list of objects whose last entry is the leaf. Assigning a path or adding a
 * child reports the change through PathChanged once the list is up to date, while construction
 * reports nothing.
 */
#include "QORPathElement.h"

#include "QORMetaClass.h"
#include "QORStandInInterfaces.h"
#include "QORStandInInternal.h"

QORPathElement::QORPathElement() = default;

QORPathElement::QORPathElement(QORBaseUnknown* object) {
  // Null is dropped here as in AddChild, so null from Leaf means an empty path.
  if (object) _objects.emplace_back(object);
}

// The base is built afresh, so only the list is taken over from the other path.
QORPathElement::QORPathElement(const QORPathElement& other)
    : QORBaseUnknown(), _objects(other._objects) {}

QORPathElement& QORPathElement::operator=(const QORPathElement& other) {
  _objects = other._objects;
  QORStandIn::PathChanged(this);
  return *this;
}

QORPathElement::~QORPathElement() = default;

QORMetaClass* QORPathElement::MetaObject() {
  // Made on the first call, shared by all paths and never deleted.
  static QORMetaClass* meta = new QORMetaClass(
      nullptr, "QORPathElement", QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_IMPLEMENTATION);
  return meta;
}

QORMetaClass* QORPathElement::GetMetaObject() const { return MetaObject(); }

QORBaseUnknown* QORPathElement::GetItem(int index) const {
  // Counts from 0; an index outside the list gives null.
  return index >= 0 && index < GetSize() ? _objects[static_cast<size_t>(index)].get() : nullptr;
}

QORBaseUnknown* QORPathElement::Leaf() const {
  return _objects.empty() ? nullptr : _objects.back().get();
}

void QORPathElement::AddChild(QORBaseUnknown* object) {
  if (!object) return;
  _objects.emplace_back(object);
  QORStandIn::PathChanged(this);
}
