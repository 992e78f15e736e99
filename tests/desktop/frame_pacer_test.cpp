/*
 * Checks on invented clock times, without waiting, that the pacer keeps to sixty frames a second
 * and drops the time lost in a stall.
 */
#include "desktop/system/frame_pacer.h"

#include <gtest/gtest.h>

namespace velmorra {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondHoweverLongAPictureTakes) {
  for (const auto picture : {100us, 6'944us, 16'683us, 33'333us, 100'000us}) {
    FramePacer pacer;
    int frames = 0;
    const FramePacer::Clock::time_point start;
    // The next picture starts when this one is done or a frame is due, whichever is later. At 100
    // ms a picture, six frames fall due together.
    for (auto now = start; now < start + 60s; now = std::max(now + picture, pacer.NextFrame())) {
      frames += pacer.TakeFramesDue(now);
    }
    EXPECT_NEAR(frames, 3600, 6) << picture.count();
  }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer;
  const FramePacer::Clock::time_point start;
  pacer.TakeFramesDue(start);
  EXPECT_EQ(pacer.TakeFramesDue(start + 1h), 1);
}

}  // namespace
}  // namespace velmorra
