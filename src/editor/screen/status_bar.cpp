#include "editor/screen/status_bar.h"

#include "core/base/debug.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void StatusBar::Fail(std::string_view headline, std::string_view detail) {
  Debug::LogError("{}: {}", headline, detail);
  Show("Failure", headline, detail);
}

void StatusBar::Show(std::string_view sign, std::string_view headline, std::string_view detail) {
  Child<Label>("Headline").SetText(headline);
  Child<Label>("Detail").SetText(detail);

  // The sign pops up afresh, or a second save would look like none.
  Node& signs = Child("Signs");
  for (const auto& each : signs.Children()) each->SetActive(each->name == sign);
  tween::Kill(signs);
  signs.SetScale(0);
  tween::ScaleTo(signs, 1.f, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace velmorra
