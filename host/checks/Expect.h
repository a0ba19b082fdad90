// Compares a run's JSON Lines with expected ones, value by value: members in
// any order, numbers by value (45 equals 45.0), and those of an out value in
// single precision (a box) as the floats they are (0.1 equals
// 0.10000000149011612), so that expected files can be written by hand. An
// expected text may hold "{line}" where an assertion line carries the source
// line of its check, which no rule fixes: it matches a number padded to four
// columns.
#ifndef Expect_h
#define Expect_h

#include <string>

namespace kevhost {

struct Comparison {
  int differing = 0;  // records that differ, missing or unexpected included
  // What differs, record by record, in the form of diagnostics at the
  // expected file's line ("FILE:LINE: error: request 3 (...) differs:", the
  // places that differ below it); empty when nothing does.
  std::string diff;
};

// Throws Failure (bad input) at the line when `expected` is not JSON Lines;
// `name` names it in the diagnostics.
Comparison CompareJsonLines(const std::string& expected, const std::string& actual,
                            const std::string& name);
// The same with the expected file at `path`, which must be readable.
Comparison CompareWithExpected(const std::string& path, const std::string& actual);

}  // namespace kevhost

#endif
