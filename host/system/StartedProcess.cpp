/*
 * Frames messages for a byte stream and queues arrivals between threads. TakeFramed undoes Framed
 * once enough bytes are in. Put adds at the back under the mutex and wakes a waiter, and Next
 * takes from the front.
 */
#include "StartedProcess.h"

#include <cstdint>
#include <cstring>

namespace kevhost {
namespace {

constexpr size_t kLengthBytes = sizeof(uint64_t);
// How often a wait looks for ^C, which no reader thread is told of.
constexpr std::chrono::milliseconds kInterruptLook{50};

}  // namespace

std::string Framed(const std::string& text) {
  const uint64_t length = text.size();
  std::string framed(kLengthBytes, '\0');
  std::memcpy(framed.data(), &length, kLengthBytes);
  return framed + text;
}

std::optional<std::string> TakeFramed(std::string& pending) {
  if (pending.size() < kLengthBytes) return std::nullopt;
  uint64_t length = 0;
  std::memcpy(&length, pending.data(), kLengthBytes);
  // Subtracting, not adding, keeps a huge length from overflowing. With "hi" framed in 10 bytes
  // and 9 pending, 1 < 2 leaves pending untouched.
  if (pending.size() - kLengthBytes < length) return std::nullopt;
  std::string text = pending.substr(kLengthBytes, length);
  pending.erase(0, kLengthBytes + length);
  return text;
}

std::optional<Arrival> Inbox::Next(std::chrono::steady_clock::time_point deadline,
                                   bool interruptible) {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    // Looked at before the deadline, so what is queued is still handed out after it.
    if (!_arrivals.empty()) {
      Arrival arrival = std::move(_arrivals.front());
      _arrivals.pop_front();
      return arrival;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline || (interruptible && InterruptCame())) return std::nullopt;
    // The wait releases the lock, which lets Put in.
    _came.wait_until(lock, std::min(deadline, now + kInterruptLook));
  }
}

void Inbox::Put(Arrival arrival) {
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    _arrivals.push_back(std::move(arrival));
  }
  _came.notify_one();
}

}  // namespace kevhost
