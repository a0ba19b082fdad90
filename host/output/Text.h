// Laying text out for the printers: columns padded to a width, and text
// made safe as XML (and HTML) character data.
#ifndef Text_h
#define Text_h

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kevhost {

enum class Align { Left, Right };
// The text padded with spaces to `width` columns, on the right (Left) or the left (Right).
std::string Pad(std::string text, size_t width, Align align = Align::Left);

// Appending a table's cells to the text that holds the row, with no string
// of their own: spaces that pad what `text` holds from `start` on to
// `width` columns; and the text from `start` on made as Printable shows it,
// which leaves it as it is when it is plain (printable ASCII).
void PadFrom(std::string& text, size_t start, size_t width);
void ShowFrom(std::string& text, size_t start);
// `part` appended as Printable shows it, and the columns it is shown in.
void AppendShown(std::string& text, const std::string& part);
size_t ShownColumns(const std::string& part);
// The integer's digits appended, and how many they are.
void AppendNumber(std::string& text, size_t value);
size_t Digits(size_t value);

// Text as XML character data or attribute value; its lines stay lines.
std::string XmlText(const std::string& text);

// Where a printer hands its text on as it goes, so that the output of a
// large run is never held whole.
using TextSink = std::function<void(std::string_view)>;
// Hands `text` to `sink` and empties it once it holds a large block, or
// whatever it holds with `all`.
void Pass(std::string& text, const TextSink& sink, bool all = false);
// A sink that appends to `text`.
TextSink Into(std::string& text);

// The lines joined with newlines between them.
std::string Joined(const std::vector<std::string>& lines);

// "1 request", "2 requests": a count and its noun, which takes an s in the plural.
std::string Count(size_t count, const std::string& noun);

}  // namespace kevhost

#endif
