// Text escaped for a terminal: how a message or a table shows what a scene
// or the module wrote.
#ifndef Printable_h
#define Printable_h

#include <string>
#include <string_view>

namespace kevhost {

// The text as a message or a table may show it, on one line and as it is:
// every byte that is not part of valid UTF-8 written as \xHH, line breaks and
// tabs as \n, \r and \t, other control codes as \xHH, and characters that
// show nothing or turn the text's direction as \uHHHH. So no id can forge a
// line of its own or pass for another.
std::string Printable(const std::string& text);

}  // namespace kevhost

#endif
