// A smart reference that adopts a reference handed out by the platform (an
// item of a list, a view from a toolbox) and releases it at the end of its
// scope. It never adds a reference of its own.
#ifndef QOROmxSmartReference_h
#define QOROmxSmartReference_h

#include "IUnknown.h"

#include <utility>

template <class T>
class QOROmxSmartReference {
 public:
  QOROmxSmartReference() = default;
  explicit QOROmxSmartReference(T* adopted) : _p(adopted) {}
  QOROmxSmartReference(const QOROmxSmartReference&) = delete;
  QOROmxSmartReference& operator=(const QOROmxSmartReference&) = delete;
  ~QOROmxSmartReference() { Reset(); }

  T* get() const { return _p; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }

  // Releases the reference held now, if any.
  void Reset() {
    if (T* p = std::exchange(_p, nullptr)) p->Release();
  }
  // The out-argument of a call that hands out a new reference; the one held
  // before is released first.
  T*& Receive() {
    Reset();
    return _p;
  }

 private:
  T* _p = nullptr;
};

#endif
