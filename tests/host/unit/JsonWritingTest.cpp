// The host's JSON writer gives the library's own text, but for a double's
// digits, which are the shortest that read back as the same double where
// the library's are not, laid out as the library lays out its own; and a
// float's number is written with the float's shortest digits.
#include "Json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

std::string Library(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The significant digits of a number's text: no sign, point, exponent, nor
// leading or trailing zeros.
std::string Significant(const std::string& text) {
  std::string digits;
  for (char c : text.substr(0, text.find_first_of("eE")))
    if (c >= '0' && c <= '9') digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// The library's text where its digits are the shortest; else the shortest
// digits, which read back as the same double, in the library's layout: a
// fixed point or an exponent where the library has one.
::testing::AssertionResult AsTheHostWrites(double value) {
  const std::string written = Written(value), library = Library(Json(value));
  char text[32];
  const std::string shortest(
      text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr);
  const bool libraryShortest = Significant(library) == Significant(shortest);
  const bool exponent = written.find('e') != std::string::npos;
  const bool layout = exponent == (library.find('e') != std::string::npos) &&
                      (exponent || written.find('.') != std::string::npos);
  if (libraryShortest ? written == library
                      : std::strtod(written.c_str(), nullptr) == value &&
                            Significant(written) == Significant(shortest) && layout)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << written << " where the library writes " << library
                                       << " and the shortest digits are " << shortest;
}

// Copying the bytes gives the double with exactly these bits, NaN patterns included, where a cast
// would convert the number: 0x3FF0000000000000 becomes 1.0.
double FromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(JsonWriting, EdgeDoublesWithTheShortestDigits) {
  using Limits = std::numeric_limits<double>;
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
                           1.2381497353139133e+15,
                           1.2834763e+20};
  for (const double value : values) EXPECT_TRUE(AsTheHostWrites(value));
  // Where the library's digits are more than needed.
  EXPECT_EQ(Written(1.2834763e+20), "1.2834763e+20");
  EXPECT_EQ(Written(-8.846053e+19), "-8.846053e+19");
  // Not finite: the library writes null, as the answers' check never lets one through anyway.
  for (const double value : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()})
    EXPECT_EQ(Written(value), "null");
}

// Every kind of double: bit patterns drawn at random over the whole range,
// and over the exponents near 1, where the fixed and exponent forms meet.
TEST(JsonWriting, RandomDoublesWithTheShortestDigits) {
  std::mt19937_64 random(20261225);
  size_t differing = 0;
  for (int i = 0; i < 2000000; ++i) {
    uint64_t bits = random();
    if (i % 2) {  // an exponent from 2^-65 to 2^64
      const uint64_t exponent = 0x3FF - 65 + (bits >> 52) % 130;
      bits = (bits & 0x800FFFFFFFFFFFFF) | exponent << 52;
    }
    const double value = FromBits(bits);
    if (!std::isfinite(value)) continue;
    const ::testing::AssertionResult written = AsTheHostWrites(value);
    if (!written && ++differing <= 10)
      ADD_FAILURE() << std::hex << bits << ": " << written.message();
  }
  EXPECT_EQ(differing, 0u);
}

// Decimals of a few places, as a drawing's numbers are, and their
// neighbours, which are not.
TEST(JsonWriting, ShortDecimalsWithTheShortestDigits) {
  std::mt19937_64 random(20270104);
  size_t differing = 0;
  for (int i = 0; i < 1000000; ++i) {
    const double scales[] = {1, 10, 100, 1000, 10000, 100000, 1e6};
    const double decimal = static_cast<double>(random() % 2000000000000000) / scales[i % 7];
    for (const double value :
         {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)}) {
      const ::testing::AssertionResult written = AsTheHostWrites(i % 2 ? value : -value);
      if (!written && ++differing <= 10) ADD_FAILURE() << written.message();
    }
  }
  EXPECT_EQ(differing, 0u);
}

// A float is written with its shortest digits, whichever writer writes it,
// and reads back as itself.
TEST(JsonWriting, FloatsWithTheirShortestDigits) {
  using Limits = std::numeric_limits<float>;
  const std::pair<float, const char*> known[] = {{0.1f, "0.1"},
                                                 {-0.1f, "-0.1"},
                                                 {1e-5f, "1e-05"},
                                                 {16777217.0f, "16777216.0"},
                                                 {3.4e38f, "3.4e+38"},
                                                 {Limits::max(), "3.4028235e+38"},
                                                 {Limits::denorm_min(), "1e-45"},
                                                 {-0.0f, "-0.0"},
                                                 {33.3f, "33.3"}};
  for (const auto& [value, text] : known) EXPECT_EQ(Written(SingleJson(value)), text);
  std::mt19937 random(20270104);
  size_t differing = 0;
  for (int i = 0; i < 1000000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string written = Written(SingleJson(value)), digits = SingleDigits(value);
    const bool same = std::strtof(written.c_str(), nullptr) == value &&
                      std::strtof(digits.c_str(), nullptr) == value &&
                      Significant(written) == Significant(digits) &&
                      JsonText(SingleJson(value)) == written;
    if (!same && ++differing <= 10)
      ADD_FAILURE() << std::hex << bits << ": " << written << " for " << digits;
  }
  EXPECT_EQ(differing, 0u);
}

TEST(JsonWriting, IntegersAsTheLibraryWritesThem) {
  for (const int64_t value :
       {int64_t{0}, int64_t{-1}, int64_t{7}, int64_t{-2147483648LL},
        std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    std::string text;
    AppendJsonNumber(text, value);
    EXPECT_EQ(text, Library(Json(value)));
  }
  for (const uint64_t value : {uint64_t{0}, uint64_t{9}, std::numeric_limits<uint64_t>::max()}) {
    std::string text;
    AppendJsonNumber(text, value);
    EXPECT_EQ(text, Library(Json(value)));
  }
}

TEST(JsonWriting, ValuesAsTheLibraryWritesThem) {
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
  for (const Json& value : values) {
    EXPECT_EQ(Written(value), Library(value)) << Library(value);
    EXPECT_EQ(JsonText(value), Library(value));
  }
}

}  // namespace
}  // namespace kevhost
