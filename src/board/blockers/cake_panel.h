#pragma once

#include "board/blockers/panel.h"

namespace velmorra {

/// One quarter of a cake. The eighth hit on the whole sets off its blast.
class CakePanel final : public Panel {
 public:
  /// The `Defence` of a quarter that takes no more hits.
  static constexpr int kEaten = -1;

  void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
  void Brust(Board* arroundRoot, HitAnswer complete) override;
  /// Counts a hit on the anchor; true for the one that finishes the cake.
  bool CakeBrustCount();

  /// The anchor: the top left quarter. Null once that is gone.
  Lease<CakePanel> CakePanel_A;
  int CakeBrustCnt = 0;
  /// A blast runs, during which cakes ignore bursts next to them.
  static inline bool& IsCakeAbility = PerScene(false);
};

}  // namespace velmorra
