// The share of a sweep's plan this process makes, when a farm of machines
// makes the sweep in shards: --shard K/N; else the variables a test runner
// or a job's index set, in this order: Bazel's TEST_TOTAL_SHARDS and
// TEST_SHARD_INDEX (from 0; TEST_SHARD_STATUS_FILE is then made, to say
// that sharding is understood), GoogleTest's GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX (from 0), an indexed job's JOB_COMPLETION_INDEX (from
// 0) with --shard-count N; else the whole plan. A variable set to the empty
// text counts as not set.
#ifndef SweepShard_h
#define SweepShard_h

#include "Sweep.h"

#include <string>

namespace kevhost::cli {

// `option` is --shard's value and `count` --shard-count's, each empty when
// not given. A bad value, a variable of a pair without the other, or
// --shard-count without JOB_COMPLETION_INDEX is a usage failure naming it.
Shard ChooseShard(const std::string& option, const std::string& count);

}  // namespace kevhost::cli

#endif
