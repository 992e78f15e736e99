/*
 * Carries out the player's swap. Switching admits one at a time, and Coroutine_Switching then
 * chooses: pieces that combine go to Co_Combine, others to Co_Exchange, which undoes the swap if
 * neither cell ends in a line. Slide moves the pieces by placing two Ways each frame. A
 * combination or a line spends a move through ConsumeMove and sets the Matching step; an undone
 * swap costs no move.
 */
#include "board/goals/mission_manager.h"
#include "board/pieces/item_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

// How fast each kind of slide gains speed.
constexpr float kCombineGain = 1;
constexpr float kExchangeGain = 2;
constexpr float kReturnGain = 10;

// The first piece passes in front of the second.
constexpr Vec3 kFirstLift{0, 0, -0.3f};
constexpr Vec3 kSecondLift{0, 0, -0.2f};
/// Puts the piece that fires a combination in front of its partner.
constexpr float kPartnerShift = 0.1f;

/// One piece's way in a slide.
struct Way {
  // Null leaves Place without effect, as for the partner that stays put in Co_Combine.
  Item* item = nullptr;
  Vec3 from{0}, to{0};
  /// It starts enlarged, and lands at its own size.
  bool swells = false;

  void Place(float covered) const {
    constexpr float kStartScale = 1.5f;

    if (!item) return;
    // The last frame can overshoot 1, so the end position is set outright. Callers lift only the
    // start, so the lift fades on the way.
    item->node().localPosition = covered < 1 ? Lerp(from, to, covered) : to;
    if (swells) item->node().SetScale(Lerp(kStartScale, 1.f, std::min(covered, 1.f)));
  }
};

Routine Slide(Way first, Way second, float gain) {
  constexpr float kStartSpeed = 7;

  float speed = kStartSpeed;
  float elapsed = 0;
  float distCovered = 0;
  while (distCovered < 1) {
    // The gain adds up frame by frame. With gain 2 and frames of 0.02 seconds, speed goes 7, 7.04,
    // 7.12 and the way covered 0, 0.1408, 0.2848.
    speed += elapsed * gain;
    distCovered = elapsed * speed;
    first.Place(distCovered);
    second.Place(distCovered);
    co_await NextFrame();
    elapsed += Time::Delta();
  }
}

Vec3 HomeOf(const Item* item) { return item->m_Board->node().localPosition; }

bool MaySwap(const Item* item) {
  const Board* bd = item->m_Board;
  // The cell must hold this very piece, so one that has already been replaced is refused.
  return bd && bd->m_Item == item && bd->IsNowItemSwitch() && bd->IsItemSettled();
}

}  // namespace

void MatchManager::Switching(Item* A, Item* B) {
  if (!isSwitching && MaySwap(A) && MaySwap(B)) StartRoutine(Coroutine_Switching(A, B));
}

Routine MatchManager::Coroutine_Switching(Item* A, Item* B) {
  isSwitching = true;
  SoundManager::Instance->PlayEffect("blockchange");
  boardPorts.effects->SwitchEffect(A->node());
  boardPorts.effects->SwitchEffect(B->node());

  const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
  const bool checkCombine_B = B->CheckCombine(A->m_ItemType);
  if (checkCombine_A || checkCombine_B) {
    co_await Co_Combine(A, B, checkCombine_A);
  } else {
    co_await Co_Exchange(A, B);
  }
  isSwitching = false;
}

/// The first piece slides onto the second; both keep their cells.
Routine MatchManager::Co_Combine(Item* A, Item* B, bool firstFires) {
  // A piece that cannot burst outlives the combination, and has to be left as it was.
  if (B->m_Brust) B->node().localPosition.z += firstFires ? kPartnerShift : -kPartnerShift;
  const Way onto{A, HomeOf(A) + kFirstLift, HomeOf(B), true};
  const Way still;
  co_await Slide(onto, still, kCombineGain);
  // Slide has left it on the partner's cell, but it still belongs to its own.
  if (A->m_ItemType == ItemType::JellyMon) A->node().localPosition = HomeOf(A);

  const Item* firing = firstFires ? A : B;
  const Item* partner = firstFires ? B : A;
  firing->m_Board->CombineBrust(partner->m_ItemType);
  A->m_BrustEffect = A->m_BrustArround = false;
  ConsumeMove();
  ComboPlus(false);
  SetStep(StepType::Matching);
}

Routine MatchManager::Co_Exchange(Item* A, Item* B) {
  Board& cellA = *A->m_Board;
  Board& cellB = *B->m_Board;
  const Vec3 StartPos_A = HomeOf(A);
  const Vec3 StartPos_B = HomeOf(B);

  // IsInLine is asked of the cells, so they trade pieces before the slide. The pieces' own m_Board
  // follows only once the swap stands.
  std::swap(cellA.m_Item, cellB.m_Item);
  const bool stands = cellA.IsInLine() || cellB.IsInLine();
  const Way firstOut{A, StartPos_A + kFirstLift, StartPos_B, true};
  const Way secondOut{B, StartPos_B + kSecondLift, StartPos_A};
  co_await Slide(firstOut, secondOut, kExchangeGain);

  if (stands) {
    std::swap(A->m_Board, B->m_Board);
    cellA.m_MatchingCheck = cellB.m_MatchingCheck = true;
    ConsumeMove();
    SetStep(StepType::Matching);
    co_return;
  }

  SoundManager::Instance->PlayEffect("popup");
  // Giving the cells their pieces back is enough, because m_Board has not been changed.
  std::swap(cellA.m_Item, cellB.m_Item);
  const Way firstBack{A, StartPos_B + kFirstLift, StartPos_A};
  const Way secondBack{B, StartPos_A + kSecondLift, StartPos_B};
  co_await Slide(firstBack, secondBack, kReturnGain);
}

void MatchManager::ConsumeMove() {
  MissionManager::Instance->MoveLimitApply();
  MissionManager::Instance->MissionInterval();
  ItemManager& gates = *ItemManager::Instance;
  gates.Donut_IntervalApply();
  gates.Spiral_IntervalApply();
  gates.TimeBomb_IntervalApply();
  gates.Mystery_IntervalApply();
  gates.Chameleon_IntervalApply();
  gates.Key_IntervalApply();
  SwitchingApply();
  BaseStep::isItemStep = true;
}

}  // namespace velmorra
