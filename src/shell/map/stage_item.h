#pragma once

#include <span>

#include "core/save/stage_data.h"
#include "engine/scene/component.h"

namespace velmorra {

class GoldBox;
class Label;
class Sprite;

/// The button of one stage.
class StageItem final : public Component {
 public:
  /// The result popup's next button was chosen, so the map shows the result at once.
  static inline bool& isNextPlayButtonClick = PerScene(true);

  GoldBox* m_GoldBox = nullptr;

  /// Null hides the button.
  void Init(const StageData* data);
  /// 0 without a record.
  int StageNum() const { return data_ ? data_->StageNum : 0; }
  void PopStar(int index);
  void OnStageStartButtonClick();

 private:
  void OnCreate() override;
  void SetSpecialStageIcon(const StageData& data);

  const StageData* data_ = nullptr;
  std::array<Node*, 3> m_Stars{};
  Node* star_sockets_ = nullptr;
  Label* m_StageNum = nullptr;
  Sprite* specialStageIcon = nullptr;
};

/// One row of the map: four buttons on their stretch of road.
class StageItemLien final : public Component {
 public:
  /// Without records the row is hidden.
  void Init(std::span<const StageData> datas);
  size_t ItemCount() const { return Items.size(); }
  StageItem* FindStageToStageIndex(int stageNum) const;

 private:
  void OnCreate() override;

  std::vector<StageItem*> Items;
  /// Of the buttons, in a row that runs from left to right.
  std::vector<float> forward_x_;
};

}  // namespace velmorra
