#include "editor/developer/hud_fps.h"

#include "core/base/debug.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/label.h"

namespace velmorra {

void HUDFPS::OnStart() {
  m_nFrame = Engine::Get().host().GetPace().pictures;
  text = node().Get<Label>();
  if (text) return;
  Debug::Log("UtilityFramesPerSecond needs a GUIText component!");
  SetEnabled(false);
}

// The game's own frames would always read 60: it catches up when drawing is slow.
void HUDFPS::OnUpdate() {
  const Pace now = Engine::Get().host().GetPace();
  const double elapsed = now.seconds - m_fLastFrameTime;
  if (elapsed < m_fPrecision) return;
  m_fFPS = static_cast<float>(static_cast<double>(now.pictures - m_nFrame) / elapsed);
  m_nFrame = now.pictures;
  m_fLastFrameTime = now.seconds;
  text->SetText(fmt::format("{:.2f} FPS", m_fFPS));
}

}  // namespace velmorra
