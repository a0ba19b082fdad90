// The host's one error: what went wrong, where, and the exit status it comes
// to. Every helper throws it; where a command runs, Attempt catches it, and
// the command line says it and exits with its status.
#ifndef Failure_h
#define Failure_h

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace kevhost {

// Exit statuses: every request carried out; the host could not do its part
// (no module, output lost, objects left alive); bad input (a scene, the
// command line); stopped by SIGINT (^C), the status a shell gives for it.
enum ExitStatus { kOk = 0, kTrouble = 1, kBadInput = 2, kInterrupted = 130 };

// The status of several runs: trouble of the host's own before bad input.
ExitStatus Worse(ExitStatus a, ExitStatus b);

class Failure : public std::exception {
 public:
  // `source` names the scene or file the failure concerns and `place` where
  // in it (a line and column, or the JSON path of a value); either may be empty.
  Failure(ExitStatus status, std::string source, std::string place, std::string message);
  Failure(ExitStatus status, std::string message);
  // A bad command line, said with where to find the usage; its source is
  // the command it concerns, if any.
  static Failure Usage(std::string message, std::string command = "");
  // The same bad command line, of `command` when it names none yet; other
  // failures as they are.
  Failure OfCommand(const std::string& command) const;
  // The same failure, also placed at `position`, "LINE:COLUMN" in its
  // source's text: where the value its place names begins, found once the
  // failure is said (see Position).
  Failure At(std::string position) const;
  // The same failure, its message followed by ": " and why (why alone when
  // it has no message): how a caller says in advance where and how a
  // failure deep down is to be said.
  Failure Because(const std::string& why) const;

  ExitStatus Status() const { return _status; }
  const std::string& Source() const { return _source; }
  const std::string& Place() const { return _place; }
  const std::string& Message() const { return _message; }
  // Where the value the place names begins in the source's text, "LINE:COLUMN";
  // empty until found, and for a place that is itself a line and column.
  const std::string& Position() const { return _position; }
  bool IsUsage() const { return _usage; }
  // "SOURCE:POSITION: PLACE: MESSAGE", each part there when it is not empty.
  std::string Text() const;
  const char* what() const noexcept override { return _message.c_str(); }

 private:
  ExitStatus _status;
  std::string _source, _place, _message, _position;
  bool _usage = false;
};

// Runs `work`, and answers the Failure it threw, or none when it threw none:
// the one place where a Failure is caught.
std::optional<Failure> Attempt(const std::function<void()>& work);

}  // namespace kevhost

#endif
