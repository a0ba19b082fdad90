// A line on standard error that says how far a long piece of work has come,
// each Show replacing the one before, shown only when standard error is a
// terminal (a person watches it, no program reads it), at most ten times a
// second.
#ifndef StatusLine_h
#define StatusLine_h

#include <chrono>
#include <string>

namespace kevhost {

class StatusLine {
 public:
  StatusLine();
  ~StatusLine() { Clear(); }
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Whether lines are shown at all.
  bool Shown() const { return _terminal; }
  void Show(const std::string& text);
  // Takes the line away, so that what is written next starts a clean line.
  void Clear();

 private:
  // Whether a line is to be shown now: the first, or a tenth of a second
  // after the one before; notes that one is.
  bool Due();

  bool _terminal;
  size_t _shownWidth = 0;  // of the line shown, where the system cannot erase to its end
  bool _showing = false;
  std::chrono::steady_clock::time_point _last;
};

}  // namespace kevhost

#endif
