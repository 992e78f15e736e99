/*
 * Runs each job in a forked child that writes its result into a pipe and exits. The parent keeps
 * up to `atOnce` children going, polls their pipes and collects the text. The end of a pipe means
 * that its child is done; the child is then waited for and its exit turned into a JobResult.
 */
#include "playtest/workers.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace velmorra::playtest {
namespace {

struct Worker {
  int job;
  pid_t process;
  int output;
  std::string text;
};

void Require(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

/// Ends without the destructors: the files that the copy has open belong to the original.
[[noreturn]] void Work(int output, int cpuSeconds, const std::function<std::string()>& run) noexcept {
  // The kernel sends SIGXCPU at the first limit and SIGKILL a second later, should the process
  // survive that. Time spent waiting does not count.
  const rlimit limit{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
  setrlimit(RLIMIT_CPU, &limit);
  // The function is noexcept, so an exception in `run` aborts the child and reaches the parent as
  // a crash.
  const std::string text = run();
  _exit(write(output, text.data(), text.size()) == std::ssize(text) ? EXIT_SUCCESS : EXIT_FAILURE);
}

Worker Start(int job, int cpuSeconds, const std::function<std::string(int)>& run) {
  int ends[2];
  Require(pipe(ends) == 0, "pipe");
  const pid_t process = fork();
  Require(process >= 0, "fork");
  if (process == 0) Work(ends[1], cpuSeconds, [&] { return run(job); });
  // The child must hold the last write end, or reading would never reach the end of the output.
  close(ends[1]);
  return {job, process, ends[0], {}};
}

/// False at the end of its output.
bool ReadMore(Worker& worker) {
  char buffer[4096];
  const ssize_t size = read(worker.output, buffer, sizeof buffer);
  if (size > 0) worker.text.append(buffer, size);
  return size > 0;
}

JobResult Finish(const Worker& worker) {
  close(worker.output);
  int status = 0;
  Require(waitpid(worker.process, &status, 0) >= 0, "waitpid");
  if (WIFSIGNALED(status)) return {{}, strsignal(WTERMSIG(status))};
  if (WEXITSTATUS(status) != EXIT_SUCCESS) return {{}, fmt::format("exit status {}", WEXITSTATUS(status))};
  return {worker.text, {}};
}

}  // namespace

int CoreCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void RunInWorkers(int count, int atOnce, int cpuSeconds, const std::function<std::string(int job)>& run,
                  const std::function<void(int job, const JobResult&)>& onDone) {
  std::vector<Worker> workers;
  for (int next = 0; next < count || !workers.empty();) {
    while (next < count && std::ssize(workers) < atOnce) workers.push_back(Start(next++, cpuSeconds, run));

    std::vector<pollfd> outputs;
    for (const Worker& worker : workers) outputs.push_back({worker.output, POLLIN, 0});
    // After an interrupted call `revents` is still 0 throughout, so the loop below does nothing
    // and polling starts again.
    Require(poll(outputs.data(), outputs.size(), -1) >= 0 || errno == EINTR, "poll");
    // Backwards, so that an erase leaves the workers still to be visited at the index of their
    // pollfd.
    for (size_t i = outputs.size(); i-- > 0;) {
      if (outputs[i].revents == 0 || ReadMore(workers[i])) continue;
      onDone(workers[i].job, Finish(workers[i]));
      workers.erase(workers.begin() + i);
    }
  }
}

}  // namespace velmorra::playtest
