#pragma once

#include "board/blockers/panel.h"
#include "engine/motion/tween.h"

namespace velmorra {

class Item;

/// One cell of a belt. After every move each piece goes one cell on; the last comes back in at the start.
class ConveyerBeltPanel final : public Panel {
 public:
  /// In world units a second.
  static constexpr float ConveyerBeltSpeed = 1.2f;
  static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

  void Describe(Fields& f) override;
  void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;

  /// The belt cell whose piece comes here; null where the belt is broken.
  ConveyerBeltPanel* Previous() const;
  /// The cell beyond the exit side.
  Board* NextBoard() const;

  /// Lifts the cell's piece. All cells do so before any moves.
  void ConveyerBeltInItSetting();
  void ConveyerBeltMove(Action complete);
  void ConveyerBeltStop() { SetArrow(false); }
  void SetArrow(bool onoff);

  ConveyerBeltInfo m_ConveyerBeltInfo;
  /// For a start: the last cell of its belt.
  Board* EndBoard = nullptr;
  bool isStraight = true;
  /// The belt is whole. A broken one stands still.
  bool isRunning = false;

 private:
  void TurnTrack();
  void PlaceMouth();
  // Each adds this cell's share to the move.
  void ConveyerBeltMove_Start(Sequence& move);
  void ConveyerBeltMove_Mid(Sequence& move);
  void ConveyerBeltMove_End(Sequence& move);
  void CarryHome(Sequence& move, Item& item);

  Node* m_Track = nullptr;
  /// The arrows of a straight cell and of a turning one, lit while the belt moves.
  Node* m_Active_1_1 = nullptr;
  Node* m_Active_2_1 = nullptr;
  Node* m_Mask = nullptr;
  Node* m_Particle = nullptr;
  bool described_ = false;
};

}  // namespace velmorra
