#pragma once

#include "board/pieces/item_drop.h"
#include "engine/input/pointer.h"
#include "engine/motion/tween.h"

namespace velmorra {

class Sprite;
struct Picture;

/// A piece. Its cell drives all that happens to it; it answers through the virtuals below and turns the
/// player's touches into swaps. When it is put away, the tweens on it and on its children are killed.
class Item : public Component, public PointerTarget {
 public:
  static constexpr float SerialBrustDelay = 0.05f;
  static constexpr float kDestoryTime = 0.25f;

  void Describe(Fields& f) override;

  /// `board` is null for a piece that is only shown. `Rnd` draws a colour of the stage's pool.
  virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
  virtual int GetDestoryScore(bool /*combo*/) const { return DestoryScore; }

  // An override of these three calls `complete` once, when its own part is done; the cell is busy until then.
  virtual void Brust(Action /*complete*/) {}
  virtual void Take(Action /*complete*/) {}
  virtual void CombineBrust(ItemType combinetype, Action /*complete*/) { m_Conbinetype = combinetype; }

  /// Whether a swap with a piece of that kind fires a combination.
  virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
  /// Reports the piece to the goals, once for each set-up.
  void MissionApply();
  /// Hands the piece back to the pool.
  void Destroy();

  // The jelly monster, as the board knows it.
  virtual bool IsHungry() const { return false; }
  virtual void StartEating() {}
  virtual void EatCount() {}
  /// This piece takes the place of `original`, of the same kind, beyond a warp or at the start of a belt.
  virtual void CopyFrom(const Item& /*original*/) {}

  // Looks and colour

  virtual void SetSprite(int index);
  void SetVisible(bool visible);
  /// Lets holes and the mouths of warps and belts hide the piece, as they do while it travels.
  void SetMasked(bool masked);
  void SetBrustSound(bool snd) { m_BrustSound = snd; }
  /// `None` keeps the sprite.
  void SetColor(ColorType color);
  void SetColorRandom() { SetColor(GetColorRandom(true)); }
  void SetColorRandomOther() { SetColor(GetColorRandomOther(true)); }
  /// The crazy colour is the one that is damped after repeated failures.
  static ColorType GetColorRandom(bool includecrazycolor);
  /// The piece's own colour when the pool has no other.
  ColorType GetColorRandomOther(bool includecrazycolor) const;

  // Motion (item_motion.cpp)

  /// Grows from a speck; a fall waits for that.
  void PopIn();
  /// Falls to `des`, a point of the play field. A piece that is put away completes at once.
  void DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);
  /// Counts a diagonal drop; true when it begins a run of them.
  bool StartDropAnimCheck();
  void StopDropAnimCheck();
  /// The squash on landing.
  void ListDropAnima(DROP_DIR drop_Dir);

  // The gesture (item_gesture.cpp)

  void OnPress(const PointerEvent& event) override;
  void OnEnter(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  bool CheackNeighbor(const Item* item) const;
  /// The piece is in a cell, and the board is waiting for the player.
  bool TakesGestures() const;
  static void ForgetGesture();

  // Set by the template
  std::vector<const Picture*> List_KindSprite;
  int CreateScore = 0;
  int DestoryScore = 0;
  bool Match = true;
  bool Switch = true;
  bool Drop = true;
  bool m_Brust = true;
  /// Bursts with a neighbour, and spares its own neighbours.
  bool ArountBrust = false;
  /// Leaves another piece behind, so a match puts what it earns elsewhere.
  bool HaveNextItem = false;

  Sprite* m_SpriteRender = nullptr;
  Board* m_Board = nullptr;
  ItemType m_ItemType = ItemType::None;
  ColorType m_Color = ColorType::None;
  /// The kind's own number: a time bomb's turns.
  int m_Value = 0;
  /// The partner of the combination that this piece fired.
  ItemType m_Conbinetype = ItemType::None;
  ItemDrop m_ItemDrop;
  // What its burst does.
  bool m_BrustEffect = true;
  bool m_BrustScore = true;
  bool m_BrustArround = true;
  bool m_BrustSound = true;
  /// How long the cell stays busy once the burst piece is hidden.
  float ItemDestoryTime = kDestoryTime;
  // In this cascade.
  int m_WarpPassCount = 0;
  int m_FallCount = 0;

  static inline auto& OnClickItem = PerScene<Event<Item*>>();
  /// The piece pressed first, and the one entered second.
  static inline Item*& Swap_A = PerScene<Item*>();
  static inline Item*& Swap_B = PerScene<Item*>();
  /// A gesture is open.
  static inline bool& SwitchStart = PerScene(false);
  /// The finger has gone on to a second piece.
  static inline bool& SwitchingTouch = PerScene(false);

 protected:
  void OnCreate() override;
  virtual void OnPutAway();
  /// What `MissionApply` reports, through `Report`.
  virtual void ReportGoals() {}
  void Report(MissionType type, MissionKind kind);

 private:
  void OnHidden() final { OnPutAway(); }
  Routine Co_DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);
  Routine Co_DropAnimCheck();

  std::vector<Graphic*> graphics_;
  bool m_MissionApplied = false;
  Tween m_CreateAnim;
  Tween squash_;
  RoutineHandle fall_;
  RoutineHandle side_drop_watcher_;
  int permissibleFrame = 0;
};

/// A piece whose class `Self` knows how many of it are in play.
template <class Self>
class CountedItem : public Item {
 public:
  static inline int& m_Count = PerScene(0);

 protected:
  void OnShown() override { ++m_Count; }
  void OnPutAway() override {
    Item::OnPutAway();
    --m_Count;
  }
};

constexpr bool IsFood(ItemType type) {
  return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

/// Whether pieces of that kind come in the six colours.
constexpr bool HasColor(ItemType type) {
  using enum ItemType;
  return !IsFood(type) && type != Rainbow && type != Donut && type != Spiral && type != Ghost &&
         type != BonusCross && type != BonusBomb && type != None;
}

/// The goal that a food counts for, and back.
constexpr MissionKind GoalOfFood(ItemType food) {
  return static_cast<MissionKind>(static_cast<int>(food) - static_cast<int>(ItemType::Misson_Food1) +
                                  static_cast<int>(MissionKind::StrawberryCake));
}
constexpr ItemType FoodOfGoal(MissionKind goal) {
  return static_cast<ItemType>(static_cast<int>(goal) - static_cast<int>(MissionKind::StrawberryCake) +
                               static_cast<int>(ItemType::Misson_Food1));
}

/// A colour's place in a list of sprites or frames, red first.
constexpr int FrameOf(ColorType color) { return static_cast<int>(color) - 1; }

/// A row or a column clearer, with equal chance.
ItemType RandomLineType();

}  // namespace velmorra
