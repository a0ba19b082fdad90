#include "SweepShard.h"

#include "Environment.h"
#include "Failure.h"
#include "OutputFile.h"
#include "Printable.h"

#include <optional>

namespace kevhost::cli {
namespace {

// The most shards a sweep is split into: more than any farm has machines.
constexpr int kMostShards = 1000000;

// A whole number of decimal digits alone, no sign, no space; none past kMostShards.
std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int number = std::stoi(text);
  if (number > kMostShards) return std::nullopt;
  return number;
}

std::optional<std::string> Variable(const char* name) {
  std::optional<std::string> value = EnvironmentVariable(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// A runner's pair of variables: the shard's index, from 0, and the count,
// which --shard-count gives where `total` is null; and the file to make
// once the runner's shard is taken.
struct ShardVariables {
  const char* index;
  const char* total;
  const char* statusFile;
};
constexpr ShardVariables kRunners[] = {
    {"TEST_SHARD_INDEX", "TEST_TOTAL_SHARDS", "TEST_SHARD_STATUS_FILE"},
    {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", nullptr},
    {"JOB_COMPLETION_INDEX", nullptr, nullptr},
};

std::string Setting(const char* name, const std::string& value) {
  return name[0] == '-' ? std::string(name) + " " + Printable(value)
                        : std::string(name) + "=" + Printable(value);
}

Shard FromOption(const std::string& option) {
  const size_t slash = option.find('/');
  const std::optional<int> k = Number(option.substr(0, slash));
  const std::optional<int> n =
      slash == std::string::npos ? std::nullopt : Number(option.substr(slash + 1));
  if (!k || !n || *n < 1 || *k < 1 || *k > *n)
    throw Failure::Usage("--shard is K/N, the K-th of N shares of the plan, K from 1 to N, not '" +
                         Printable(option) + "'");
  return {*k, *n};
}

// The runner's shard, when either of its variables is set.
std::optional<Shard> FromRunner(const ShardVariables& runner, const std::string& count) {
  const std::optional<std::string> index = Variable(runner.index);
  const char* totalName = runner.total ? runner.total : "--shard-count";
  const std::optional<std::string> total =
      runner.total ? Variable(runner.total)
                   : (count.empty() ? std::nullopt : std::optional<std::string>(count));
  if (!index && !total) return std::nullopt;
  if (!index || !total)
    throw Failure::Usage(std::string(index ? totalName : runner.index) +
                         (index && !runner.total ? " is not given" : " is not set") + ", but " +
                         (index ? Setting(runner.index, *index) : Setting(totalName, *total)) +
                         " is: give both, or neither");
  const std::optional<int> k = Number(*index), n = Number(*total);
  if (!n || *n < 1)
    throw Failure::Usage(Setting(totalName, *total) + ": the count of shards is a number from 1");
  if (!k || *k >= *n)
    throw Failure::Usage(Setting(runner.index, *index) +
                         ": the shard's index is a number from 0 to " + std::to_string(*n - 1) +
                         ", for " + Setting(totalName, *total));
  return Shard{*k + 1, *n};
}

}  // namespace

Shard ChooseShard(const std::string& option, const std::string& count) {
  if (!option.empty()) {
    if (!count.empty())
      throw Failure::Usage(
          "--shard K/N gives the count already: --shard-count goes with "
          "JOB_COMPLETION_INDEX");
    return FromOption(option);
  }
  for (const ShardVariables& runner : kRunners)
    if (const std::optional<Shard> shard = FromRunner(runner, count)) {
      if (runner.total && !count.empty())
        throw Failure::Usage(
            std::string("--shard-count goes with JOB_COMPLETION_INDEX, not with ") + runner.total);
      // Bazel learns that the sweep took its shard; else it takes the test
      // for one that ignores its shard and runs whole in each.
      if (runner.statusFile)
        if (const std::optional<std::string> file = Variable(runner.statusFile))
          WriteOutputFile(*file, "");
      return *shard;
    }
  return {};
}

}  // namespace kevhost::cli
