// The platform's value types as the module uses them.
#include "CORBAAny.h"
#include "KEVTest.h"
#include "QOR2DBoundingBox.h"
#include "QORLists.h"
#include "QORMath.h"
#include "QORUnicodeString.h"

namespace {

// Checks boxes, planes, lists, strings and Any values one at a time, each built in the test and
// compared with results worked out by hand, without a component or a session.
TEST(BoundingBox, DefaultIsEmptyAndAddsNothing) {
  QOR2DBoundingBox box(1, 2, 3, 4);
  box += QOR2DBoundingBox();
  EXPECT_EQ(box, QOR2DBoundingBox(1, 2, 3, 4));
  QOR2DBoundingBox empty;
  EXPECT_TRUE(empty.IsEmpty());
  empty += box;
  EXPECT_EQ(empty, box);
}

TEST(BoundingBox, ExtendsToTheUnionInSinglePrecision) {
  QOR2DBoundingBox box(0, 1, 0, 1);
  box += QOR2DBoundingBox(-2, 0.5f, 0.25f, 3);
  EXPECT_EQ(box, QOR2DBoundingBox(-2, 1, 0, 3));
  // The box keeps floats, so the double 0.1 is narrowed first and must equal 0.1f exactly.
  const QOR2DBoundingBox fromDoubles(static_cast<float>(0.1), 1, 1, 1);
  EXPECT_EQ(fromDoubles.GetXMin(), 0.1f);
}

TEST(MathPlane, EvaluatesAndProjectsWithSkewedDirections) {
  // The directions are neither unit length nor at right angles. Parameters (0.5, 2) give (1, 2, 3)
  // + 0.5 * (2, 0, 0) + 2 * (1, 1, 0) = (4, 4, 3).
  const QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(2, 0, 0), QORMathVector(1, 1, 0));
  const QORMathPoint p = plane.EvalPoint(0.5, 2);
  EXPECT_DOUBLE_EQ(p.GetX(), 1 + 1 + 2);
  EXPECT_DOUBLE_EQ(p.GetY(), 2 + 2);
  EXPECT_DOUBLE_EQ(p.GetZ(), 3);
  // Raising z to 7 moves the point along the normal, which must not change its parameters: v = 4 -
  // 2 = 2 and u = (4 - 1 - 2) / 2 = 0.5.
  const QORMathPoint2D uv = plane.Project(QORMathPoint(p.GetX(), p.GetY(), 7));  // off the plane
  EXPECT_NEAR(uv.GetX(), 0.5, 1e-12);
  EXPECT_NEAR(uv.GetY(), 2, 1e-12);
}

TEST(Lists, AreNumberedFromOne) {
  QORListVal<int> values;
  values.Append(10);
  values.Append(20);
  EXPECT_EQ(values.Size(), 2);
  EXPECT_EQ(values[1], 10);
  EXPECT_EQ(values[2], 20);
  QORRawCollPV raw(0);
  int a = 0;
  raw.Append(&a);
  EXPECT_EQ(raw[1], &a);
}

TEST(ListsDeathTest, IndexOutsideStops) {
  QORListVal<int> values;
  values.Append(1);
  // With one element only index 1 is valid, so 0 and 2 are the nearest indexes outside on either
  // side.
  EXPECT_DEATH(values[0], "outside 1..1");
  EXPECT_DEATH(values[2], "outside 1..1");
}

TEST(Strings, CountCharactersAndCompare) {
  EXPECT_EQ(QORUnicodeString("").GetLengthInChar(), 0);
  // Each pair of escaped bytes is one character in UTF-8, so these nine bytes count as seven
  // characters.
  EXPECT_EQ(QORUnicodeString("vue \xC3\xA9t\xC3\xA9").GetLengthInChar(), 7);
  EXPECT_EQ(QORUnicodeString("a"), QORUnicodeString("a"));
  EXPECT_EQ(QORString("QOR2DLMainWks").Compare("QOR2DLMainWks"), 0);
  EXPECT_NE(QORString("QOR2DLMainWks").Compare("QOR2DLMainWk"), 0);
}

TEST(Any, ExtractsAShortOnlyFromAShort) {
  short s = 0;
  EXPECT_TRUE(CORBAAny(static_cast<short>(2)) >>= s);
  EXPECT_EQ(s, 2);
  short untouched = 5;
  // Neither a double, an int nor an empty value is converted to a short, and a refused extraction
  // leaves the target as it was.
  EXPECT_FALSE(CORBAAny(2.0) >>= untouched);
  EXPECT_FALSE(CORBAAny(1) >>= untouched);
  EXPECT_FALSE(CORBAAny() >>= untouched);
  EXPECT_EQ(untouched, 5);
}

}  // namespace
