// Threads that the host's own work is spread over: reading the parts of a
// large scene, laying out the rows of a large output.
#ifndef Threads_h
#define Threads_h

#include <functional>
#include <thread>
#include <vector>

namespace kevhost {

// How many threads such work takes at most: one a processor, up to four;
// more read and lay out faster than the rest of the process goes.
unsigned ThreadsToUse();

// Threads that are joined however the scope that started them ends, after
// `beforeJoin` has let go on those that wait for the scope.
class ThreadGroup {
 public:
  explicit ThreadGroup(std::function<void()> beforeJoin = {})
      : _beforeJoin(std::move(beforeJoin)) {}
  ~ThreadGroup();
  ThreadGroup(const ThreadGroup&) = delete;
  ThreadGroup& operator=(const ThreadGroup&) = delete;

  // Runs `body` on a thread of its own; false when no thread can be had.
  bool Start(std::function<void()> body);

 private:
  std::function<void()> _beforeJoin;
  std::vector<std::thread> _threads;
};

}  // namespace kevhost

#endif
