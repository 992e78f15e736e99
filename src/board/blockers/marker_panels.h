#pragma once

#include "board/blockers/panel.h"
#include "engine/motion/tween.h"

namespace velmorra {

// Holes, fixed blocks, food exits, bear starts, magic colour cells and empty creators do nothing themselves:
// they are plain `Panel`s.

/// The background tile, one square of the checkerboard.
class DefaultPanel final : public Panel {
 public:
  void SetSprite(int def) override;
};

/// Spread by matches and shots; never hit.
class JamPanel final : public Panel {
 public:
  void Create() override;
  void MissionApply() override { Report(MissionType::Jam, MissionKind::Jam); }
};

/// Makes the pieces of the cell that it feeds.
class CreatorPanel final : public Panel {
 public:
  void Describe(Fields& f) override;
  void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
  void AddAction() override;

 private:
  Node* sr_handle = nullptr;
  Tween spin_;
};

/// Either end of a warp.
class WarpPanel final : public Panel {
 public:
  void Brust(Board* /*arroundRoot*/, HitAnswer complete) override { complete(true, this); }
};

/// The source from which ice cream spreads.
class IceCreamCreatorPanel final : public CountedPanel<IceCreamCreatorPanel, Panel> {
  void OnUpdate() override;
};

}  // namespace velmorra
