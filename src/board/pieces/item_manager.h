#pragma once

#include "board/pieces/item.h"
#include "core/data/weights.h"
#include "engine/scene/template.h"

namespace velmorra {

struct ItemObj {
  ItemType m_ItemType = ItemType::None;
  const Template* m_ItemObj = nullptr;

  void Describe(Fields& f) { f("type", m_ItemType)("template", m_ItemObj); }
};

/// Decides when one kind of obstacle may fall into the board.
class SpawnGate {
 public:
  /// What the stage allows.
  struct Limits {
    int minExist, maxExist, interval, spawnCnt;
  };

  /// Counts the spawn when it says yes.
  bool Admit(const Limits& limits, int inPlay);
  /// Counts a spawn.
  void ItemCreateApply();
  /// Counts a move.
  void IntervalApply();
  void RestartCounters() { interval_ = spawn_cnt_ = 0; }

 private:
  int interval_ = 0;
  int spawn_cnt_ = 0;
  bool created_ = false;
};

/// Makes pieces, and keeps the rules by which obstacles spawn.
class ItemManager final : public Component {
 public:
  static inline ItemManager*& Instance = PerScene<ItemManager*>();

  void Describe(Fields& f) override { f("List_Item", List_Item); }

  /// At every stage start.
  void Init();
  /// A piece under the play field, for the caller to set up. Null for a kind without a template.
  Item* CreateItem(ItemType type);
  void Init_ObjectPool_Item();

  // A gate that says yes has counted the spawn. `istop` is false for a piece that a creator makes.
  bool IsCreateSpiral(const Board* bd, bool istop);
  bool IsCreateDonut(const Board* bd);
  bool IsCreateTimeBomb(const Board* bd, bool istop);
  bool IsCreateMystery(const Board* bd);
  bool IsCreateChameleon(const Board* bd);
  bool IsCreateKey(const Board* bd, bool istop);
  /// The gate of that kind; a kind without one is refused.
  bool IsCreate(ItemType type, const Board* bd, bool istop);

  // A move was used.
  void Spiral_IntervalApply() { spiral_.IntervalApply(); }
  void Donut_IntervalApply() { donut_.IntervalApply(); }
  void TimeBomb_IntervalApply() { time_bomb_.IntervalApply(); }
  void Mystery_IntervalApply() { mystery_.IntervalApply(); }
  void Chameleon_IntervalApply() { chameleon_.IntervalApply(); }
  void Key_IntervalApply() { key_.IntervalApply(); }

  // Counts a piece that did not come through its gate.
  void Spiral_ItemCreateApply() { spiral_.ItemCreateApply(); }
  void Donut_ItemCreateApply() { donut_.ItemCreateApply(); }
  void TimeBomb_ItemCreateApply() { time_bomb_.ItemCreateApply(); }
  void Mystery_ItemCreateApply() { mystery_.ItemCreateApply(); }
  void Chameleon_ItemCreateApply() { chameleon_.ItemCreateApply(); }
  void Key_ItemCreateApply() { key_.ItemCreateApply(); }

  std::vector<ItemObj> List_Item;
  MysteryData m_MysteryData;
  S_TreeData m_S_TreeData;

 private:
  void OnCreate() override { Instance = this; }
  const Template* TemplateOf(ItemType type) const;
  void LoadWeights();

  SpawnGate spiral_, donut_, time_bomb_, mystery_, chameleon_, key_;
  bool weights_loaded_ = false;
};

}  // namespace velmorra
