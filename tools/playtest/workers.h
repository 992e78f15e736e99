#pragma once

#include <functional>
#include <string>

namespace velmorra::playtest {

/// How a job that ran in a process of its own ended.
struct JobResult {
  /// What the job returned; empty when it crashed.
  std::string text;
  /// Such as "Segmentation fault"; empty when it did not.
  std::string crash;
};

int CoreCount();

/// Runs the jobs 0 to `count` - 1, `atOnce` at a time. Each gets its own copy of this process as it is now,
/// so none can disturb another, and is ended when it has used `cpuSeconds`. `onDone` runs here, in any order.
void RunInWorkers(int count, int atOnce, int cpuSeconds, const std::function<std::string(int job)>& run,
                  const std::function<void(int job, const JobResult&)>& onDone);

}  // namespace velmorra::playtest
