#pragma once

#include <algorithm>
#include <future>
#include <system_error>
#include <vector>

namespace velmorra {

/// Has `work(first, last)` done for each `span` rows of `rows`, the first span on this thread and each other
/// on a thread of its own, and returns once all are done. The spans must not share what they write.
template <class Work>
void ForRowsSideBySide(int rows, int span, const Work& work) {
  std::vector<std::future<void>> others;
  for (int first = span; first < rows; first += span) {
    const int last = std::min(rows, first + span);
    try {
      others.push_back(std::async(std::launch::async, [&work, first, last] { work(first, last); }));
    } catch (const std::system_error&) {
      // With no thread to be had, this one does it.
      work(first, last);
    }
  }
  work(0, std::min(rows, span));
  for (auto& other : others) other.get();
}

}  // namespace velmorra
