#pragma once

#include "board/blockers/panel.h"

namespace velmorra {

/// A blocker whose `defence` in the stage is its colour.
class ColoredPanel : public Panel {
 public:
  void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;

  ColorType m_Color = ColorType::None;
};

/// Breaks on a direct hit, or next to a burst of its own colour.
class CrackerPanel final : public ColoredPanel {
 public:
  void Brust(Board* arroundRoot, HitAnswer complete) override;
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::Cracker); }

 private:
  bool BreaksBeside(const Board& neighbor) const;
};

/// Draws in a piece of its colour and turns it into a line piece.
class RingPanel final : public ColoredPanel {
 public:
  /// `arroundRoot` is the cell whose piece falls in.
  void Brust(Board* arroundRoot, HitAnswer complete) override;

 private:
  Routine Co_Convert(Board* feeder);
};

}  // namespace velmorra
