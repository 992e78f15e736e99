#pragma once

#include "core/data/match_define.h"
#include "specials/pieces/animated_item.h"

namespace velmorra {

/// Eats the matches it takes part in. Once it is full the player taps it and then a cell, onto which it jumps
/// with a blast. It never bursts, and its jump uses no move.
class JellyMon final : public AnimatedItem {
 public:
  static constexpr int MaxEatCnt = 11;

  void Describe(Fields& f) override;
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  void SetSprite(int index) override;
  void OnRelease(const PointerEvent& event) override;

  bool IsHungry() const override { return !m_IsFull(); }
  void StartEating() override { Animation_play(); }
  void EatCount() override { ++m_EatCnt; }
  void CopyFrom(const Item& original) override {
    CopyJellyMon(static_cast<const JellyMon&>(original).m_EatCnt);
  }

  bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
  void Animation_play();
  void FullCheck();
  void CopyJellyMon(int eatcnt);
  void SetFullSprite();

  /// Sends the selected monster to a cell.
  static void JellyMonDrop(Board* bd);
  /// Stops a jump and forgets the selection.
  static void CancelJump();

  int m_EatCnt = 0;
  /// The one selected, until it has landed.
  static inline JellyMon*& m_BrustJellyMon = PerScene<JellyMon*>();
  static inline bool& JellyMon_Fly = PerScene(false);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  static void Select(JellyMon* monster);
  void HideHints();
  void Jump(Board* target);
  void Land(Board* target);

  /// The eating frames by colour, red first.
  std::array<Frames, MatchDefine::MaxColor> List_FrameInfo;
  /// Shown while it can be tapped.
  Node* TouchEffect = nullptr;
  Node* TutorialEffect = nullptr;
  /// It has begun to eat, and the end of that has not been seen.
  bool animplay = true;

  static inline Tween& jump_ = PerScene<Tween>();
  /// The hint has yet to be shown in this run.
  static inline bool& firstFullJellyMon = PerScene(true);
};

}  // namespace velmorra
