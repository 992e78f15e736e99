#pragma once

namespace velmorra {

/// Turns SIGINT, SIGTERM and SIGHUP into a wish to quit, and a closed pipe or a file size limit into the
/// failure of one write.
void CatchSignals();
bool QuitSignalled();

}  // namespace velmorra
