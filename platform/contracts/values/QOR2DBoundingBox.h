// A 2D box in single precision. A default-made box is empty; extending by an
// empty box adds nothing. A box built from four values holds them as given.
#ifndef QOR2DBoundingBox_h
#define QOR2DBoundingBox_h

#include <algorithm>

class QOR2DBoundingBox {
 public:
  QOR2DBoundingBox() = default;
  QOR2DBoundingBox(float xmin, float xmax, float ymin, float ymax)
      : _xmin(xmin), _xmax(xmax), _ymin(ymin), _ymax(ymax), _empty(false) {}

  bool IsEmpty() const { return _empty; }
  float GetXMin() const { return _xmin; }
  float GetXMax() const { return _xmax; }
  float GetYMin() const { return _ymin; }
  float GetYMax() const { return _ymax; }

  QOR2DBoundingBox& operator+=(const QOR2DBoundingBox& o) {
    if (o._empty) return *this;
    if (_empty) return *this = o;
    _xmin = std::min(_xmin, o._xmin);
    _xmax = std::max(_xmax, o._xmax);
    _ymin = std::min(_ymin, o._ymin);
    _ymax = std::max(_ymax, o._ymax);
    return *this;
  }
  // Extends the box by one point.
  void Add(float x, float y) { *this += QOR2DBoundingBox(x, x, y, y); }

  friend bool operator==(const QOR2DBoundingBox& a, const QOR2DBoundingBox& b) {
    if (a._empty || b._empty) return a._empty == b._empty;
    return a._xmin == b._xmin && a._xmax == b._xmax && a._ymin == b._ymin && a._ymax == b._ymax;
  }

 private:
  float _xmin = 0, _xmax = 0, _ymin = 0, _ymax = 0;
  bool _empty = true;
};

#endif
