/*
 * Carries an error as a value. The methods that add a command, position or reason change a copy,
 * so one prepared Failure serves many throws. Attempt turns a thrown Failure into a returned one.
 */
#include "Failure.h"

#include <utility>

namespace kevhost {

ExitStatus Worse(ExitStatus a, ExitStatus b) {
  // Not a numeric maximum: kTrouble (1) beats kBadInput (2) in either order, and between two other
  // failures the first stays.
  if (a == kTrouble || b == kTrouble) return kTrouble;
  return a == kOk ? b : a;
}

Failure::Failure(ExitStatus status, std::string source, std::string place, std::string message)
    : _status(status),
      _source(std::move(source)),
      _place(std::move(place)),
      _message(std::move(message)) {}

Failure::Failure(ExitStatus status, std::string message)
    : Failure(status, {}, {}, std::move(message)) {}

Failure Failure::Usage(std::string message, std::string command) {
  Failure failure(kBadInput, std::move(command), {}, std::move(message));
  failure._usage = true;
  return failure;
}

Failure Failure::OfCommand(const std::string& command) const {
  Failure failure = *this;
  if (_usage && _source.empty()) failure._source = command;
  return failure;
}

Failure Failure::At(std::string position) const {
  Failure failure = *this;
  failure._position = std::move(position);
  return failure;
}

Failure Failure::Because(const std::string& why) const {
  Failure failure = *this;
  failure._message += (_message.empty() ? "" : ": ") + why;
  return failure;
}

std::string Failure::Text() const {
  std::string text;
  // Without a source the position is left out too.
  if (!_source.empty()) text = _source + (_position.empty() ? "" : ":" + _position) + ": ";
  if (!_place.empty()) text += _place + ": ";
  return text + _message;
}

std::optional<Failure> Attempt(const std::function<void()>& work) {
  // Exceptions of other types pass through to the caller.
  try {
    work();
    return std::nullopt;
  } catch (const Failure& failure) {
    return failure;
  }
}

}  // namespace kevhost
