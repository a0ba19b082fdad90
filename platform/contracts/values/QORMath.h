// Geometry values. Points and planes that the platform hands out newly
// allocated come from the platform's heap and go back with delete.
#ifndef QORMath_h
#define QORMath_h

#include "QORPlatformTypes.h"

#include <cmath>

// Platform heap for geometry values. Allocation answers null on failure.
QOR_PLATFORM_API void* QORGeometryAllocate(size_t size, const char* kind) noexcept;
// Takes back what QORGeometryAllocate gave. Each class below passes the same kind text to both
// calls, so change its two literals together.
QOR_PLATFORM_API void QORGeometryFree(void* p, const char* kind);

// Three components that start at zero. Vectors declare no operator new, so unlike points and
// planes a vector made with new does not come from the geometry heap.
class QORMathVector {
 public:
  QORMathVector() = default;
  QORMathVector(double x, double y, double z) : _c{x, y, z} {}
  double GetX() const { return _c[0]; }
  double GetY() const { return _c[1]; }
  double GetZ() const { return _c[2]; }
  // Counts from 0, unlike the platform's lists, and checks nothing: i must be 0, 1 or 2.
  double operator[](int i) const { return _c[i]; }
  double Dot(const QORMathVector& o) const {
    return _c[0] * o._c[0] + _c[1] * o._c[1] + _c[2] * o._c[2];
  }
  QORMathVector operator*(double s) const { return {_c[0] * s, _c[1] * s, _c[2] * s}; }
  QORMathVector operator+(const QORMathVector& o) const {
    return {_c[0] + o._c[0], _c[1] + o._c[1], _c[2] + o._c[2]};
  }

 private:
  double _c[3] = {0, 0, 0};
};

// A position, kept apart from a vector by type: point minus point gives a vector, point plus
// vector gives a point, and adding two points does not compile.
class QORMathPoint {
 public:
  // Being noexcept lets this answer null: the new expression then skips the constructor and yields
  // null instead of throwing, so callers must test the pointer.
  static void* operator new(size_t size) noexcept {
    return QORGeometryAllocate(size, "QORMathPoint");
  }
  static void operator delete(void* p) { QORGeometryFree(p, "QORMathPoint"); }

  QORMathPoint() = default;
  QORMathPoint(double x, double y, double z) : _c{x, y, z} {}
  double GetX() const { return _c[0]; }
  double GetY() const { return _c[1]; }
  double GetZ() const { return _c[2]; }
  double operator[](int i) const { return _c[i]; }
  QORMathPoint operator+(const QORMathVector& v) const {
    return {_c[0] + v.GetX(), _c[1] + v.GetY(), _c[2] + v.GetZ()};
  }
  QORMathVector operator-(const QORMathPoint& o) const {
    return {_c[0] - o._c[0], _c[1] - o._c[1], _c[2] - o._c[2]};
  }

 private:
  double _c[3] = {0, 0, 0};
};

class QORMathPoint2D {
 public:
  QORMathPoint2D() = default;
  QORMathPoint2D(double x, double y) : _x(x), _y(y) {}
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  void SetCoord(double x, double y) {
    _x = x;
    _y = y;
  }

 private:
  double _x = 0, _y = 0;
};

// Origin and two directions (not necessarily unit or orthogonal).
class QORMathPlane {
 public:
  // Same null contract as for points: test the result of new before use.
  static void* operator new(size_t size) noexcept {
    return QORGeometryAllocate(size, "QORMathPlane");
  }
  static void operator delete(void* p) { QORGeometryFree(p, "QORMathPlane"); }

  // The default is the XY plane through the origin, with unit directions.
  QORMathPlane() : _u(1, 0, 0), _v(0, 1, 0) {}
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& u, const QORMathVector& v)
      : _origin(origin), _u(u), _v(v) {}

  const QORMathPoint& GetOrigin() const { return _origin; }
  const QORMathVector& GetFirstDirection() const { return _u; }
  const QORMathVector& GetSecondDirection() const { return _v; }

  // origin + a * first direction + b * second direction
  QORMathPoint EvalPoint(double a, double b) const { return _origin + _u * a + _v * b; }

  // Parameters (a, b) of the point of the plane nearest to p.
  void Project(const QORMathPoint& p, double& a, double& b) const {
    const QORMathVector d = p - _origin;
    // The offset left over after a * u + b * v must be perpendicular to both directions, which
    // gives a * uu + b * uv = du and a * uv + b * vv = dv. For u = (2, 0, 0), v = (1, 1, 0) and d
    // = (3, 1, 5): uu = 4, uv = 2, vv = 2, du = 6, dv = 4 and det = 4, so a = (12 - 8) / 4 = 1 and
    // b = (16 - 12) / 4 = 1. The 5 along z is dropped.
    const double uu = _u.Dot(_u), uv = _u.Dot(_v), vv = _v.Dot(_v);
    const double du = d.Dot(_u), dv = d.Dot(_v);
    const double det = uu * vv - uv * uv;
    // Parallel or null directions leave no unique pair, and the divisions below would be by zero.
    // The first direction alone then carries the answer, or a is 0 when that direction is null.
    if (det == 0) {
      a = uu != 0 ? du / uu : 0;
      b = 0;
      return;
    }
    a = (du * vv - dv * uv) / det;
    b = (dv * uu - du * uv) / det;
  }
  // The same pair as a 2D point, counted in lengths of the directions: a plane with non-unit
  // directions does not give distances.
  QORMathPoint2D Project(const QORMathPoint& p) const {
    double a = 0, b = 0;
    Project(p, a, b);
    return {a, b};
  }

 private:
  QORMathPoint _origin;
  QORMathVector _u, _v;
};

#endif
