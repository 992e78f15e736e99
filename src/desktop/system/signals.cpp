/*
 * Turns signals into a flag that can be polled, as a handler may do very little itself.
 */
#include "desktop/system/signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace velmorra {
namespace {

std::atomic<bool> quit_signalled = false;

}  // namespace

void CatchSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quit_signalled = true; });
  // With these ignored, the write returns an error, EPIPE or EFBIG, instead of ending the process.
  for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

bool QuitSignalled() { return quit_signalled; }

}  // namespace velmorra
