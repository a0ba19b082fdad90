// Platform lists, numbered from 1: lists of values (QORListVal...) and lists
// of plain pointers built on QORRawCollPV (QORListPtr...). A list of plain
// pointers owns nothing: whoever fills it releases or frees its entries.
#ifndef QORLists_h
#define QORLists_h

#include "QORVar.h"

#include <exception>
#include <vector>

// An index outside 1..Size(); does not return.
[[noreturn]] QOR_PLATFORM_API void QORListIndexError(int index, int size);

template <class T>
class QORListVal {
 public:
  void Append(const T& value) { _items.push_back(value); }
  int Size() const { return static_cast<int>(_items.size()); }
  T& operator[](int index) { return _items[Checked(index)]; }
  const T& operator[](int index) const { return _items[Checked(index)]; }
  void RemoveAll() { _items.clear(); }
  // Makes room for `n` items in all when the memory is there: a hint, which never fails.
  void Reserve(int n) noexcept {
    if (n <= Size()) return;
    try {
      _items.reserve(static_cast<size_t>(n));
    } catch (const std::exception&) {
      // Without the room the list still grows item by item.
    }
  }

 private:
  size_t Checked(int index) const {
    if (index < 1 || index > Size()) QORListIndexError(index, Size());
    return static_cast<size_t>(index - 1);
  }
  std::vector<T> _items;
};

class QORRawCollPV {
 public:
  explicit QORRawCollPV(int initialSize = 0) { _items.reserve(static_cast<size_t>(initialSize)); }
  void Append(void* p) { _items.push_back(p); }
  int Size() const { return static_cast<int>(_items.size()); }
  void*& operator[](int index) { return _items[Checked(index)]; }
  void* operator[](int index) const { return _items[Checked(index)]; }
  void RemoveAll() { _items.clear(); }

 private:
  size_t Checked(int index) const {
    if (index < 1 || index > Size()) QORListIndexError(index, Size());
    return static_cast<size_t>(index - 1);
  }
  std::vector<void*> _items;
};

template <class T>
class QORListPtr {
 public:
  void Append(T* p) { _raw.Append(p); }
  int Size() const { return _raw.Size(); }
  T* operator[](int index) const { return static_cast<T*>(_raw[index]); }
  void Set(int index, T* p) { _raw[index] = p; }
  void RemoveAll() { _raw.RemoveAll(); }

 private:
  QORRawCollPV _raw;
};

class QORMathPoint2D;
class QORString;
using QORListValQORBaseUnknown_var = QORListVal<QORBaseUnknown_var>;
using QORListPtrQORBaseUnknown = QORListPtr<QORBaseUnknown>;

#endif
