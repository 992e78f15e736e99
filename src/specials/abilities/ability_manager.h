#pragma once

#include "board/ports.h"
#include "board/states.h"
#include "engine/scene/component.h"

namespace velmorra {

class CakePanel;
class Item;

/// Runs all that special pieces and boosters do. An ability asks cells to burst and calls `complete` when the
/// firing cell may finish. Combinations meet on the cell of `Item::Swap_B`.
class AbilityManager final : public Component, public BoardAbilities {
 public:
  static inline AbilityManager*& Instance = PerScene<AbilityManager*>();

  /// Between the cells of a shot. No wait is shorter than a frame, so a shot advances one cell a frame.
  static constexpr float SerialBrustDelay = 0.01f;

  void CancelAbilities() override;

  // Single pieces (single_abilities.cpp)

  void Ability_LineX(Board* board, ColorType color);
  void Ability_LineY(Board* board, ColorType color);
  void Ability_Cross(Board* board, ColorType color);
  /// `item` blinks before the blast: the bomb, or the butterfly that carried one.
  void Ability_Bomb(Board* board, Item* item, int range, Action complete);
  void Ability_BonusBomb(Board* board, int range);
  void Ability_BonusCross(Board* board);
  /// `board` is the cake's top left quarter.
  void Ability_CakePanel(Board* board, Action complete) override;
  void JellyMonDrop(Board* board) override;
  /// The landing on `board`; `complete` puts the monster there.
  void Ability_JellyMon(Board* board, int range, Action complete);
  void Ability_Ghost(Board* board, Action complete, bool iscombine);

  // Two special pieces (combinations.cpp)

  void Ability_LineLine(ColorType color);
  void Ability_CrossLine(ColorType color);
  void Ability_BombLine(ColorType color, Action complete);
  void Ability_BombCross(ColorType color, Action complete);
  void Ability_BombBomb(Board* board, int range, Action complete);
  void Ability_LineXButterfly() { FlyWithPartner(ItemType::Line_X); }
  void Ability_LineYButterfly() { FlyWithPartner(ItemType::Line_Y); }
  void Ability_CrossButterfly() { FlyWithPartner(ItemType::Line_C); }
  void Ability_BombButterfly(Board* /*board*/) { FlyWithPartner(ItemType::Bomb); }
  void Ability_ButterflyButterfly(Board* bd, ColorType color);

  // The rainbow, whose own cell `board` is (rainbow_abilities.cpp, rainbow_conversion.cpp)

  void Ability_Rainbow(Board* board, Action complete);
  void Ability_RainbowNormal(Board* board, Action complete);
  void Ability_RainbowRainbow(Board* board, Action complete);
  void Ability_RainbowLine(Board* board) { Convert(board, ItemType::Line_X); }
  void Ability_RainbowCross(Board* board) { Convert(board, ItemType::Line_C); }
  void Ability_RainbowBomb(Board* board) { Convert(board, ItemType::Bomb); }
  void Ability_RainbowButterfly(Board* board) { Convert(board, ItemType::Butterfly); }
  /// A conversion in which the pieces throb and change where they stand. No piece starts it.
  Routine Co_Ability_RainBowChangeItem_Food(Board* board, ItemType type);

  // The butterfly (butterfly_flight.cpp, butterfly_targets.cpp)

  /// On landing it fires the ability of the kind `combine`, if that has one.
  void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
  /// The cell that helps the goals most; null when nothing can be hit.
  static Board* GetFlyTargetBoard(bool isJam);
  /// These two append. A cell that is listed twice has twice the chance.
  static void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
  static void GetRemainCakeBoard(const CakePanel& CakePanel_A, std::vector<Board*>& list);

  // Boosters (boosters.cpp). The caller starts the routine. None uses a move or calls `complete`.

  Routine Hammer(Board* board, Action complete = nullptr);
  Routine CrossBomb(Board* board, Action complete = nullptr);
  /// Takes the colour that the cell's piece has now, so ask for it at the tap even if it starts later.
  Routine ColorThunder(Board* board, Action complete = nullptr);

 private:
  /// The two cells of a swap, read once: the pieces are soon put away and used again.
  struct SwappedCells {
    Board* first;
    /// Where the pieces meet.
    Board* second;

    static SwappedCells Now();
    Board* PartnerOf(const Board* own) const { return first == own ? second : first; }
    /// Finishes both pieces without their own abilities; the firing one is busy and ignores it.
    void Consume() const;
  };

  void OnCreate() override { Instance = this; }

  /// `action`, made to do nothing once the abilities have been cancelled.
  Action Cancellable(Action action);
  void Shoot(Board* from, std::initializer_list<SQR_DIR> dirs);
  Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam, float firstWait = SerialBrustDelay);
  Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam);
  Routine Co_Rings(Board* centre, int range, float interval);
  void Shake(float power) { StartRoutine(Co_Shake(power)); }
  Routine Co_Shake(float power);

  Routine Co_Ability_Bomb(Board* board, Item* item, int range, Action complete);
  Routine Co_Ability_BonusBomb(Board* board);
  Routine Co_Ability_CakePanel(Board* board, Action complete);
  Routine Co_Ability_JellyMon(Board* board, int range, Action complete);
  Routine Co_Ability_Ghost(Board* board, Action complete, bool iscombine);
  Routine Co_SlideHome(Board* board);

  Routine Co_WideSweep(SwappedCells cells, ColorType color, bool cross, Action complete);
  Routine Co_Swell(Item* item, const Board* blastAt);
  Routine Co_Ability_BombBomb(SwappedCells cells, int range, Action complete);
  void FlyWithPartner(ItemType carried);

  Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete);
  Routine Co_Ability_RainbowRainbow(Board* board, SwappedCells cells, Action complete);
  void Convert(Board* board, ItemType type) { StartRoutine(Co_Ability_RainBowChangeItem(board, type)); }
  Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type);
  Routine RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard, ItemType type,
                                   bool jam);

  void Land(Item* butterfly, Board* target, ItemType combine);

  Routine Co_ColorThunder(Board* board, ColorType color);
  Routine Co_HoldInput(float seconds);

  /// Butterflies in the air, which belong to no cell.
  std::vector<Lease<Item>> fliers_;
  /// Counts the cancellations.
  unsigned round_ = 0;
};

}  // namespace velmorra
