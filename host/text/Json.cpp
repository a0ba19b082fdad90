#include "Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kevhost {

namespace {

// The library's own writer, with its escapes and its replacement of bad UTF-8.
std::string LibraryText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Integer>
void AppendInteger(std::string& text, Integer value) {
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The members of an array or an object, with the separators the library puts
// between them, read from the containers themselves: the document's own
// iterators cost more than the members take to write.
void AppendElements(std::string& text, const Json::array_t& array) {
  text += '[';
  for (size_t i = 0; i < array.size(); ++i) {
    if (i) text += ',';
    AppendJson(text, array[i]);
  }
  text += ']';
}

void AppendMembers(std::string& text, const Json::object_t& object) {
  text += '{';
  bool first = true;
  for (const auto& [key, value] : object) {
    if (!first) text += ',';
    first = false;
    AppendJsonString(text, key);
    text += ':';
    AppendJson(text, value);
  }
  text += '}';
}

// The shortest digits of a positive finite `value`, into `digits`, and the
// power of ten of the last one; answers how many they are.
int ShortestDigits(double value, char* digits, int& exponent) {
  // A decimal of at most four places and fifteen digits that reads as the
  // value, as a drawing's numbers mostly are: fifteen digits tell doubles
  // apart, so these are the shortest, found at once where the search below
  // takes longer.
  static constexpr double kScales[] = {1, 10, 100, 1000, 10000};
  for (int places = 0; places < 5; ++places) {
    const double scaled = value * kScales[places];
    if (scaled >= 1e15 || scaled != std::trunc(scaled) || scaled / kScales[places] != value)
      continue;
    int length = static_cast<int>(
        std::to_chars(digits, digits + 16, static_cast<uint64_t>(scaled)).ptr - digits);
    for (exponent = -places; length > 1 && digits[length - 1] == '0'; --length) ++exponent;
    return length;
  }
  // The library's own digit generator gives more than needed for about one
  // double in 700, and so for a float's number: std::to_chars's are the shortest.
  char scientific[32];  // "D.DDDDe-XX"
  const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                  std::chars_format::scientific)
                        .ptr;
  int length = 0;
  const char* at = scientific;
  for (; *at != 'e'; ++at)
    if (*at != '.') digits[length++] = *at;
  std::from_chars(at + 1 + (at[1] == '+'), end, exponent);
  exponent -= length - 1;
  return length;
}

}  // namespace

std::string JsonText(const Json& value) {
  std::string text;
  AppendJson(text, value);
  return text;
}

void AppendJsonNumber(std::string& text, int64_t value) { AppendInteger(text, value); }
void AppendJsonNumber(std::string& text, uint64_t value) { AppendInteger(text, value); }

// The shortest digits, laid out as the library lays out its own.
void AppendJsonNumber(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  if (std::signbit(value)) text += '-';
  char digits[64];
  int exponent = 0;
  const int length = ShortestDigits(std::fabs(value), digits, exponent);
  constexpr int kMinExponent = -4, kMaxExponent = std::numeric_limits<double>::digits10;
  text.append(digits, nlohmann::detail::dtoa_impl::format_buffer(digits, length, exponent,
                                                                 kMinExponent, kMaxExponent));
}

void AppendJson(std::string& text, const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      text += "null";
      return;
    case Json::value_t::boolean:
      text += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
      return AppendJsonNumber(text, value.get<Json::number_integer_t>());
    case Json::value_t::number_unsigned:
      return AppendJsonNumber(text, value.get<Json::number_unsigned_t>());
    case Json::value_t::number_float:
      return AppendJsonNumber(text, value.get<Json::number_float_t>());
    case Json::value_t::string:
      return AppendJsonString(text, value.get_ref<const std::string&>());
    case Json::value_t::array:
      return AppendElements(text, value.get_ref<const Json::array_t&>());
    case Json::value_t::object:
      return AppendMembers(text, value.get_ref<const Json::object_t&>());
    default:  // binary values, which no record holds
      text += LibraryText(value);
  }
}

void AppendJsonString(std::string& text, const std::string& value) {
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  if (!plain) {
    text += LibraryText(Json(value));
    return;
  }
  text += '"';
  text += value;
  text += '"';
}

std::string SingleDigits(float value) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A float's shortest digits are at most nine, which a double holds, so the
// double that they read as is written with them again.
Json SingleJson(float value) {
  // Not finite, or a whole number that a float holds exactly: the same double.
  if (!std::isfinite(value) || (std::fabs(value) < 0x1p24f && value == std::trunc(value)))
    return static_cast<double>(value);
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  double number = 0;
  std::from_chars(digits, end, number);
  return number;
}

}  // namespace kevhost
