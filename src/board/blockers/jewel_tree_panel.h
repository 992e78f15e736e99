#pragma once

#include "board/blockers/panel.h"

namespace velmorra {

class Item;

/// Stands in the stacks of four cells. Each hit grows a jewel; four of them fly out as the stage's pieces.
class JewelTreePanel final : public Panel {
 public:
  void Describe(Fields& f) override;
  void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
  void Brust(Board* arroundRoot, HitAnswer complete) override;
  void Jewel_Init();

  int JewelCnt = 0;
  bool isCo_Jewel = false;

 private:
  Routine Co_Jewel(HitAnswer complete);
  Routine Co_Harvest();
  std::vector<Item*> PickJewels();

  std::array<Node*, 4> m_ListJewel{};
};

}  // namespace velmorra
