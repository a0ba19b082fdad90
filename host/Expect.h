// Compares a run's JSON Lines with expected ones, value by value: members in
// any order, numbers by value (45 equals 45.0), so that expected files can
// be written by hand. An expected text may hold "{line}" where an assertion
// line carries the source line of its check, which no rule fixes: it
// matches a number padded to four columns.
#ifndef Expect_h
#define Expect_h

#include <stdexcept>
#include <string>

namespace kevhost {

// An expected file that cannot be read as JSON Lines; its line is the place
// ("LINE:COLUMN" is no place a line of JSON Lines needs).
class ExpectError : public std::runtime_error {
 public:
  ExpectError(int line, const std::string& what) : std::runtime_error(what), _line(line) {}
  int Line() const { return _line; }

 private:
  int _line;
};

struct Comparison {
  int differing = 0;  // records that differ, missing or unexpected included
  // What differs, record by record, in the form of diagnostics at the
  // expected file's line ("FILE:LINE: error: request 3 (...) differs", the
  // places that differ below it); empty when nothing does.
  std::string diff;
};

// Throws ExpectError when `expected` is not JSON Lines; `name` names it in the diagnostics.
Comparison CompareJsonLines(const std::string& expected, const std::string& actual,
                            const std::string& name);

}  // namespace kevhost

#endif
