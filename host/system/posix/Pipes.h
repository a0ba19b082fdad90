// What the seams' processes send each other over pipes: messages, each its
// length in eight bytes, then its text, so that the reader knows when it has
// one whole without waiting for the writer to close its end.
#ifndef Pipes_h
#define Pipes_h

#include <optional>
#include <string>

namespace kevhost::posix {

// Writes all of `size` bytes, again after an interruption; false when the
// reader is gone or the write failed.
bool WriteAll(int fd, const char* data, size_t size);
// Writes one message.
bool SendMessage(int fd, const std::string& text);
// Takes a whole message off the front of what was read so far, when one is there.
std::optional<std::string> TakeMessage(std::string& pending);
// A signal as a child's end names it ("SIGSEGV").
std::string SignalName(int signal);

}  // namespace kevhost::posix

#endif
