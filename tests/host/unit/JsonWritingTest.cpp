// The records' JSON written straight into the text gives the very bytes the
// library's own writer gives (JsonText), number by number and value by value.
#include "RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace kevhost {
namespace {

// A double argument matches this overload exactly, so the double tests reach AppendJsonNumber
// without a Json value in between. The text starts empty, so what comes back is the bytes of this
// one value.
std::string Written(double value) {
  std::string text;
  AppendJsonNumber(text, value);
  return text;
}

std::string Written(const Json& value) {
  std::string text;
  AppendJson(text, value);
  return text;
}

// Copying the bytes gives the double with exactly these bits, NaN patterns included, where a cast
// would convert the number: 0x3FF0000000000000 becomes 1.0.
double FromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(JsonWriting, EdgeDoublesAsTheLibraryWritesThem) {
  using Limits = std::numeric_limits<double>;
  // Some entries are one double spelled differently: 9007199254740993.0 lies halfway between two
  // doubles and is read as 9007199254740992.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           0.1,
                           0.2,
                           0.3,
                           1.0 / 3,
                           2.0 / 3,
                           100.0,
                           1e-4,
                           1e-5,
                           1.5e-5,
                           0.00012345,
                           999999999999999.0,
                           1e15,
                           1e15 + 1,
                           1.5e15,
                           9999999999999998.0,
                           1e16,
                           1e16 + 2,
                           1.2345e16,
                           1e17,
                           9007199254740993.0,
                           123456789012345680.0,
                           1e20,
                           1e21,
                           1e22,
                           1e23,
                           1e100,
                           1e-100,
                           1e300,
                           1e-300,
                           Limits::max(),
                           -Limits::max(),
                           Limits::min(),
                           Limits::denorm_min(),
                           -Limits::denorm_min(),
                           FromBits(0x000FFFFFFFFFFFFF),
                           FromBits(0x0000000000000002),
                           Limits::epsilon(),
                           1 + Limits::epsilon(),
                           5e-324,
                           2.2250738585072009e-308,
                           1.7976931348623157e308,
                           0.30000000000000004,
                           9.007199254740993e15,
                           4.35e-7,
                           123.456,
                           -77734751.57149824,
                           2.3387869302364992e+240,
                           1.2381497353139133e+15};
  // The texts are compared, not the numbers, since 0.0 == -0.0 would hide a lost sign.
  for (const double value : values) EXPECT_EQ(Written(value), JsonText(Json(value))) << value;
  // Not finite: the library writes null, as the answers' check never lets one through anyway.
  for (const double value : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()})
    EXPECT_EQ(Written(value), "null");
}

// Every kind of double: bit patterns drawn at random over the whole range,
// and over the exponents near 1, where the fixed and exponent forms meet.
TEST(JsonWriting, RandomDoublesAsTheLibraryWritesThem) {
  // The fixed seed draws the same patterns on every run, so a difference found once comes back.
  std::mt19937_64 random(20261225);
  size_t differing = 0;
  for (int i = 0; i < 2000000; ++i) {
    uint64_t bits = random();
    if (i % 2) {  // an exponent from 2^-65 to 2^64
      // The top twelve bits, sign included, are reduced to 0..129 and added to 958, the biased
      // exponent of 2^-65. Top bits 0xC00 are 3072, which leaves 82 and gives 1040, so the value
      // is negative and its magnitude is from 2^17 to below 2^18.
      const uint64_t exponent = 0x3FF - 65 + (bits >> 52) % 130;
      // Sign and fraction stay as drawn. The new exponent is within 958..1087, so odd rounds yield
      // only normal, finite doubles.
      bits = (bits & 0x800FFFFFFFFFFFFF) | exponent << 52;
    }
    const double value = FromBits(bits);
    // Only even rounds can land here, when all exponent bits are set; the edge test covers the
    // null written for those.
    if (!std::isfinite(value)) continue;
    const std::string written = Written(value), expected = JsonText(Json(value));
    // Each difference is counted, but only the first ten are printed, with their bits in hex for
    // use with FromBits.
    if (written != expected && ++differing <= 10)
      ADD_FAILURE() << std::hex << bits << ": " << written << " instead of " << expected;
  }
  EXPECT_EQ(differing, 0u);
}

// These loops call AppendJsonNumber themselves: Written would convert an integer to double, the
// overload preferred over Json, and 9223372036854775807 would be rounded to 9223372036854775808.
TEST(JsonWriting, IntegersAsTheLibraryWritesThem) {
  for (const int64_t value :
       {int64_t{0}, int64_t{-1}, int64_t{7}, int64_t{-2147483648LL},
        std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    std::string text;
    AppendJsonNumber(text, value);
    EXPECT_EQ(text, JsonText(Json(value)));
  }
  // The largest value here, 18446744073709551615, does not fit int64_t, so the unsigned type must
  // be kept all the way to the writer.
  for (const uint64_t value : {uint64_t{0}, uint64_t{9}, std::numeric_limits<uint64_t>::max()}) {
    std::string text;
    AppendJsonNumber(text, value);
    EXPECT_EQ(text, JsonText(Json(value)));
  }
}

TEST(JsonWriting, ValuesAsTheLibraryWritesThem) {
  // The string with a zero byte needs its length of 6, as a bare literal would end at "nul". The
  // parsed object mixes doubles, a negative integer and one beyond the signed range, so each must
  // keep its own number form inside nested values.
  const Json values[] = {
      nullptr,
      true,
      false,
      Json::array(),
      Json::object(),
      "",
      "plain",
      "quote \" and \\ slash",
      "line\nbreak\ttab\x01",
      "caf\xC3\xA9 \xE2\x80\xAE",
      "bad \xFF\xC0 bytes",
      std::string("nul\0in", 6),
      Json::parse(R"({"box":[-1.0,1.0,-0.5,0.5],"n":-3,"u":18446744073709551615,"o":{"a":[[],{}],
                     "b":null},"s":"x","f":1e300,"z":-0.0})"),
      Json::array({1, 2.5, "three", Json::array({true, nullptr}), Json::object({{"k\"ey", 1}})})};
  for (const Json& value : values) EXPECT_EQ(Written(value), JsonText(value)) << JsonText(value);
}

}  // namespace
}  // namespace kevhost
