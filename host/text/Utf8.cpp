/*
 * Decodes UTF-8 and measures how wide it shows. Utf8SequenceLength validates a sequence, and its
 * nonzero length is what Utf8CodePoint relies on, which checks nothing itself. Columns joins the
 * two: plain ASCII is measured by its size, other text is walked sequence by sequence, each code
 * point looked up in a sorted table of widths.
 */
#include "Utf8.h"

#include <algorithm>
#include <iterator>

namespace kevhost {

// `i` must be below the size, since the lead byte is read unchecked.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  // Continuation bytes cannot lead; 0xC0 and 0xC1 would only start overlong forms, and leads above
  // 0xF4 pass U+10FFFF.
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  // This has to come before the loop, which reads up to byte i + length - 1.
  if (!length || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // Overlong forms and surrogates are not UTF-8 either.
  if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
      (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
    return 0;
  return length;
}

uint32_t Utf8CodePoint(std::string_view s, size_t i, size_t length) {
  // Indexed by length, 1 to 4: the lead byte's payload bits. E2 82 AC gives 0x2, then 0x82, then
  // 0x20AC.
  static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t c = static_cast<unsigned char>(s[i]) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

namespace {

// The characters that take other than one column, by their first and last
// code points: the combining marks of the scripts most used in names (none)
// and the East Asian wide and fullwidth blocks (two). A character of a block
// not listed takes one.
struct ColumnsRange {
  uint32_t first, last;
  unsigned char columns;
};
// The ranges must stay ascending and disjoint, because the lookup is a binary search on `first`.
constexpr ColumnsRange kColumnsRanges[] = {
    {0x0300, 0x036F, 0},   {0x0483, 0x0489, 0},   {0x0591, 0x05BD, 0},   {0x05BF, 0x05BF, 0},
    {0x05C1, 0x05C2, 0},   {0x05C4, 0x05C5, 0},   {0x05C7, 0x05C7, 0},   {0x0610, 0x061A, 0},
    {0x064B, 0x065F, 0},   {0x0670, 0x0670, 0},   {0x06D6, 0x06DC, 0},   {0x06DF, 0x06E4, 0},
    {0x06E7, 0x06E8, 0},   {0x06EA, 0x06ED, 0},   {0x0900, 0x0902, 0},   {0x093A, 0x093A, 0},
    {0x093C, 0x093C, 0},   {0x0941, 0x0948, 0},   {0x094D, 0x094D, 0},   {0x0951, 0x0957, 0},
    {0x0962, 0x0963, 0},   {0x0E31, 0x0E31, 0},   {0x0E34, 0x0E3A, 0},   {0x0E47, 0x0E4E, 0},
    {0x1100, 0x115F, 2},   {0x1160, 0x11FF, 0},   {0x1AB0, 0x1AFF, 0},   {0x1DC0, 0x1DFF, 0},
    {0x20D0, 0x20F0, 0},   {0x231A, 0x231B, 2},   {0x2329, 0x232A, 2},   {0x23E9, 0x23EC, 2},
    {0x2DE0, 0x2DFF, 0},   {0x2E80, 0x3029, 2},   {0x302A, 0x302D, 0},   {0x302E, 0x303E, 2},
    {0x3041, 0x3098, 2},   {0x3099, 0x309A, 0},   {0x309B, 0x33FF, 2},   {0x3400, 0x4DBF, 2},
    {0x4E00, 0x9FFF, 2},   {0xA000, 0xA4CF, 2},   {0xA66F, 0xA672, 0},   {0xA674, 0xA67D, 0},
    {0xA960, 0xA97F, 2},   {0xAC00, 0xD7A3, 2},   {0xF900, 0xFAFF, 2},   {0xFE00, 0xFE0F, 0},
    {0xFE10, 0xFE19, 2},   {0xFE20, 0xFE2F, 0},   {0xFE30, 0xFE6F, 2},   {0xFF00, 0xFF60, 2},
    {0xFFE0, 0xFFE6, 2},   {0x16FE0, 0x16FE4, 2}, {0x17000, 0x18CFF, 2}, {0x1B000, 0x1B2FF, 2},
    {0x1F004, 0x1F004, 2}, {0x1F0CF, 0x1F0CF, 2}, {0x1F18E, 0x1F18E, 2}, {0x1F191, 0x1F19A, 2},
    {0x1F200, 0x1F251, 2}, {0x1F300, 0x1F64F, 2}, {0x1F680, 0x1F6FF, 2}, {0x1F900, 0x1F9FF, 2},
    {0x1FA70, 0x1FAFF, 2}, {0x20000, 0x2FFFD, 2}, {0x30000, 0x3FFFD, 2}, {0xE0100, 0xE01EF, 0}};

size_t CharacterColumns(uint32_t c) {
  if (c < kColumnsRanges[0].first) return 1;  // ASCII and the Latin letters, at once
  // Finds the first range starting after `c`, so only the one before can hold it. 0x3099 lands in
  // the range of width 0; 0x3040 falls in the gap after 0x303E and takes 1.
  const auto range =
      std::upper_bound(std::begin(kColumnsRanges), std::end(kColumnsRanges), c,
                       [](uint32_t code, const ColumnsRange& r) { return code < r.first; });
  if (range == std::begin(kColumnsRanges) || c > std::prev(range)->last) return 1;
  return std::prev(range)->columns;
}

}  // namespace

bool Plain(std::string_view text) {
  // Bytes from 0x80 up fail whether char is signed or not.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

size_t Columns(std::string_view text) {
  if (Plain(text)) return text.size();
  size_t columns = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text, i);
    columns += length ? CharacterColumns(Utf8CodePoint(text, i, length)) : 1;
    // An invalid byte advances by one, so the loop always ends.
    i += length ? length : 1;
  }
  return columns;
}

}  // namespace kevhost
