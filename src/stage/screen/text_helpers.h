#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A pooled picture that plays its animator once.
class Anim_Text final : public Component {
 public:
  void SetSprite(std::string_view spritename);
  void Restore();

 private:
  void OnHidden() override { CancelInvokes(); }
};

/// Adds its label's first text to the text list beside it, each time it is shown.
class AddUITextList final : public Component {
 private:
  void OnCreate() override;
  void OnShown() override;

  std::string m_Text;
};

}  // namespace velmorra
