// The one error a bad scene gets: where it is (line and column, or the JSON
// path of the value) and what is wrong there.
#ifndef SceneError_h
#define SceneError_h

#include <stdexcept>
#include <string>

namespace kevhost {

// The text as a message or a table may show it, on one line and as it is:
// every byte that is not part of valid UTF-8 written as \xHH, line breaks and
// tabs as \n, \r and \t, other control codes as \xHH, and characters that
// show nothing or turn the text's direction as \uHHHH. So no id can forge a
// line of its own or pass for another.
std::string Printable(const std::string& text);

// How much of a key, id or name a message echoes, in bytes.
constexpr size_t kEchoLimit = 64;

// The text cut to its first kEchoLimit bytes (never inside a UTF-8
// sequence), with "..." and its whole length when it was longer.
std::string Cut(const std::string& text);
// The same in double quotes: how a message echoes what a scene named.
std::string Quoted(const std::string& text);

// The place of a fault of the JSON text, "LINE:COLUMN" as compilers write it
// (columns count characters, from 1); other places are JSON paths.
std::string TextPlace(size_t line, size_t column);
bool IsTextPlace(const std::string& place);

class SceneError : public std::runtime_error {
 public:
  SceneError(std::string place, const std::string& what)
      : std::runtime_error(Printable(what)), _place(Printable(place)) {}
  const std::string& Place() const { return _place; }

 private:
  std::string _place;
};

}  // namespace kevhost

#endif
