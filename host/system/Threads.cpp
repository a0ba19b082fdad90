/*
 * Runs bodies on threads that the group's destructor joins one after another.
 */
#include "Threads.h"

#include <algorithm>
#include <system_error>

namespace kevhost {

// An unknown processor count, 0, gives 1 thread; 16 processors give 4.
unsigned ThreadsToUse() { return std::min(4u, std::max(1u, std::thread::hardware_concurrency())); }

ThreadGroup::~ThreadGroup() {
  if (_beforeJoin) _beforeJoin();
  for (std::thread& thread : _threads) thread.join();
}

bool ThreadGroup::Start(std::function<void()> body) {
  try {
    _threads.emplace_back(std::move(body));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace kevhost
