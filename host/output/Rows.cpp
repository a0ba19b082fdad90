#include "Rows.h"

#include "Threads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace kevhost {
namespace {

// Rows are laid out in slices small enough that the slices in flight hold
// little beside the run's own results.
constexpr size_t kSliceRows = 1024;
// Slices a thread may have ready before the writer takes the first.
constexpr size_t kAhead = 2;

// A thread's slices in order: slice w, w + n, w + 2n, ... of n threads.
class Lane {
 public:
  void Put(std::string slice) {
    std::unique_lock<std::mutex> lock(_mutex);
    _room.wait(lock, [this] { return _ready.size() < kAhead || _stopped; });
    _ready.push_back(std::move(slice));
    _filled.notify_one();
  }
  void Fail(std::exception_ptr error) {
    const std::lock_guard<std::mutex> lock(_mutex);
    _error = error;
    _filled.notify_one();
  }
  // The next slice; throws what the thread threw instead, once it has
  // nothing ready before it.
  std::string Take() {
    std::unique_lock<std::mutex> lock(_mutex);
    _filled.wait(lock, [this] { return !_ready.empty() || _error; });
    if (_ready.empty()) std::rethrow_exception(_error);
    std::string slice = std::move(_ready.front());
    _ready.pop_front();
    _room.notify_one();
    return slice;
  }
  // No slice will be taken any more: a thread waiting for room goes on.
  void Stop() {
    const std::lock_guard<std::mutex> lock(_mutex);
    _stopped = true;
    _room.notify_one();
  }
  bool Stopped() {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _stopped;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _filled, _room;
  std::deque<std::string> _ready;
  std::exception_ptr _error;
  bool _stopped = false;
};

void WriteInOrder(size_t count, const RowWriter& row, std::string& text, const TextSink& sink) {
  for (size_t i = 0; i < count; ++i) {
    row(text, i);
    Pass(text, sink);
  }
}

}  // namespace

void WriteRows(size_t count, const RowWriter& row, std::string& text, const TextSink& sink) {
  const size_t slices = (count + kSliceRows - 1) / kSliceRows;
  const size_t threads = std::min<size_t>(ThreadsToUse(), slices);
  if (threads < 2) return WriteInOrder(count, row, text, sink);
  const auto slice = [&](size_t s, size_t reserve) {
    std::string rows;
    rows.reserve(reserve + reserve / 8);
    for (size_t i = s * kSliceRows; i < std::min(count, (s + 1) * kSliceRows); ++i) row(rows, i);
    return rows;
  };
  std::vector<Lane> lanes(threads);
  const auto work = [&](size_t first, Lane& lane) {
    try {
      size_t reserve = 0;  // what the slice before took: the next is much the same
      for (size_t s = first; s < slices && !lane.Stopped(); s += threads) {
        std::string rows = slice(s, reserve);
        reserve = rows.size();
        lane.Put(std::move(rows));
      }
    } catch (...) {
      lane.Fail(std::current_exception());
    }
  };
  // Stopped and joined however the writing ends. A lane for which no thread
  // can be had has its slices made here, in turn.
  ThreadGroup workers([&lanes] {
    for (Lane& lane : lanes) lane.Stop();
  });
  std::vector<bool> started(threads);
  for (size_t w = 0; w < threads; ++w)
    started[w] = workers.Start([&work, &lanes, w] { work(w, lanes[w]); });
  for (size_t s = 0; s < slices; ++s) {
    text += started[s % threads] ? lanes[s % threads].Take() : slice(s, 0);
    Pass(text, sink);
  }
}

}  // namespace kevhost
