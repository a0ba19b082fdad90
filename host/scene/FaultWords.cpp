/*
 * Turns a reader's fault, a kind and an offset, into the sentence a message shows. FaultWords
 * finds the kind's row in a table, and where the row's words hold a '%' it puts what Echoed takes
 * from the text at the fault's offset, in the way the row names. The text must be the one the
 * fault was found in, since the offset is applied to it directly.
 */
#include "FaultWords.h"

#include "Quoting.h"
#include "ReadString.h"
#include "Utf8.h"

namespace kevhost {
namespace {

// What a fault's words echo of the text at its offset.
enum class Echo { Nothing, Found, Word, Number, Figure, Escape, Key };

// A row with Echo::Nothing has no '%' in its words, so they go out as written.
struct FaultRow {
  ReadFaultKind kind;
  const char* words;  // "%" where the echo goes
  Echo echo;
};

constexpr FaultRow kFaults[] = {
    {ReadFaultKind::Value, "malformed JSON: expected a value, found %", Echo::Found},
    {ReadFaultKind::Key, "malformed JSON: expected a key (a string in double quotes), found %",
     Echo::Found},
    {ReadFaultKind::Colon, "malformed JSON: expected ':' after a key, found %", Echo::Found},
    {ReadFaultKind::MemberEnd, "malformed JSON: expected ',' or '}' after a member, found %",
     Echo::Found},
    {ReadFaultKind::ElementEnd, "malformed JSON: expected ',' or ']' after an element, found %",
     Echo::Found},
    {ReadFaultKind::TextEnd,
     "malformed JSON: expected the end of the text after its value, found %", Echo::Found},
    {ReadFaultKind::Literal, "malformed JSON: expected true, false or null, found %", Echo::Word},
    {ReadFaultKind::Number,
     "malformed JSON: invalid number % (a digit is due after a sign, a point or an exponent's e)",
     Echo::Number},
    {ReadFaultKind::NumberRange, "non-finite number % (beyond double range)", Echo::Figure},
    {ReadFaultKind::StringEnd,
     "malformed JSON: a string opened here is not closed before the text ends", Echo::Nothing},
    {ReadFaultKind::Control,
     "malformed JSON: control character % in a string, where JSON writes an escape", Echo::Found},
    {ReadFaultKind::Escape, "malformed JSON: invalid escape % in a string", Echo::Escape},
    {ReadFaultKind::Surrogate,
     "malformed JSON: escape % is half of a surrogate pair, without the other half", Echo::Escape},
    {ReadFaultKind::Utf8, "malformed JSON: invalid UTF-8 in a string, found %", Echo::Found},
    {ReadFaultKind::Nul, "malformed JSON: a NUL byte", Echo::Nothing},
    {ReadFaultKind::Depth, "nesting deeper than 32 levels", Echo::Nothing},
    {ReadFaultKind::DuplicateKey, "key % given twice in one object", Echo::Key},
    {ReadFaultKind::TooManyValues,
     "more values than a scene's text may hold (one for every 4 of its bytes, and 65536 whatever "
     "its size)",
     Echo::Nothing},
};
// The table spells these bounds out as digits, so changing a constant stops the build here until
// the words agree again.
static_assert(kMaxSceneDepth == 32 && kValuesPerByte == 4 && kValuesAnyText == 65536,
              "the words give the bounds");

// The bytes from `offset` that are in `set`, cut as a long key is.
std::string Token(std::string_view text, size_t offset, std::string_view set) {
  size_t end = offset;
  while (end < text.size() && set.find(text[end]) != std::string_view::npos) ++end;
  return Cut(std::string(text.substr(offset, end - offset)));
}
constexpr std::string_view kNumberBytes = "+-.0123456789eE";

std::string Echoed(std::string_view text, size_t offset, Echo echo) {
  switch (echo) {
    case Echo::Nothing:
      return "";
    case Echo::Found: {
      if (offset >= text.size()) return "the end of the text";
      // A whole UTF-8 character is echoed where one begins; a length of 0 means there is none, and
      // the single byte is echoed instead.
      const size_t length = Utf8SequenceLength(text, offset);
      return "'" + std::string(text.substr(offset, length ? length : 1)) + "'";
    }
    case Echo::Word:
      return "'" + Token(text, offset, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") +
             "'";
    case Echo::Number:
      return "'" + Token(text, offset, kNumberBytes) + "'";
    case Echo::Figure:
      // Without quotes, unlike the other tokens: 1e999 gives "non-finite number 1e999 (beyond
      // double range)".
      return Token(text, offset, kNumberBytes);
    case Echo::Escape:
      return "'" + std::string(text.substr(offset, text.substr(offset, 2) == "\\u" ? 6 : 2)) + "'";
    case Echo::Key: {
      // The key is read again from the text so that it is echoed decoded, not with its escapes as
      // written.
      const char* p = text.data() + offset;
      std::string buffer;
      std::string_view key;
      ReadString(p, text.data() + text.size(), buffer, key);
      return Quoted(std::string(key));
    }
  }
  return "";
}

}  // namespace

std::string FaultWords(std::string_view text, const ReadFault& fault) {
  for (const FaultRow& row : kFaults) {
    if (row.kind != fault.kind) continue;
    std::string words = row.words;
    // Only the row's own '%' is replaced, so a '%' echoed from the text stays as it is. An
    // ElementEnd fault at offset 3 of [1 2] ends in "found '2'".
    if (const size_t at = words.find('%'); at != std::string::npos)
      words.replace(at, 1, Echoed(text, fault.offset, row.echo));
    return words;
  }
  // A kind without a row, such as None, gets these general words.
  return "malformed JSON";
}

}  // namespace kevhost
