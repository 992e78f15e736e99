/*
 * Logs the experiment counters and provides a routine that just waits.
 */
#include "editor/developer/probes.h"

#include "core/base/debug.h"

namespace velmorra {

void TestScript::ShowTestLog() {
  Debug::Log("test count : {}", TestCnt);
  Debug::Log("total roof count : {}", LoopCnt);
  Debug::Log("work count : {}", WorkCnt);
  Debug::Log("set color count : {}", SetColorCnt);
  Debug::Log("time : {}", EndTime - StartTime);
  // The casts keep the fraction: 25,000 loops over 10,000 tests give 2.5, not 2.
  Debug::Log("roof count per once : {}", static_cast<float>(LoopCnt) / static_cast<float>(TestCnt));
}

Routine TestDataScript::ccc() { co_await Seconds(1); }

}  // namespace velmorra
