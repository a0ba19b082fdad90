/*
 * Ends the process on a null handle or bad list index, flushing the message before the abort.
 */
#include "QORLists.h"
#include "QORStandIn.h"

#include <cstdio>
#include <cstdlib>

void ThrowErrorNullVar() {
  std::fprintf(stderr, "QORStandIn: a null handle was used\n");
  std::fflush(stderr);
  std::abort();
}

void QORListIndexError(int index, int size) {
  std::fprintf(stderr, "QORStandIn: list index %d outside 1..%d\n", index, size);
  std::fflush(stderr);
  std::abort();
}
