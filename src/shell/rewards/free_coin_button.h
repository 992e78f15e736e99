#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// The look of a button that pays for a video: it glows when ready and shows its cooldown while it waits.
class FreeCoinButton final : public Component {
 public:
  void SetReady(bool ready);
  void SetRemainTimeText(std::string_view text);

 private:
  void OnCreate() override;
  void OnShown() override { SetReady(ready_); }

  Node* freecoineffect = nullptr;
  Label* freecointime = nullptr;
  Node* cooldown_ = nullptr;
  bool ready_ = false;
};

}  // namespace velmorra
