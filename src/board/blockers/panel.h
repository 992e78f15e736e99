#pragma once

#include "core/data/stage.h"
#include "engine/input/pointer.h"

namespace velmorra {

class Board;
class Sprite;
struct Picture;

/// What a blocker allows.
struct PanelFlags {
  // A piece in its cell may stand there, fall, match, be swapped and burst.
  bool ItemExist = true;
  bool ItemDrop = true;
  bool ItemMatch = true;
  bool ItemSwitch = true;
  bool ItemBrust = true;
  /// It can be hit.
  bool PanelBrust = true;
  /// It can be broken away.
  bool PanelDestroy = true;
  /// A burst next to it hits it.
  bool ArountBrust = true;
  /// A wafer or jam may share its cell.
  bool TogetherMission = true;
};

/// Whatever a stage lays on a cell besides the piece: a blocker, a floor or a marker.
class Panel : public Component, public PointerTarget, public PanelFlags {
 public:
  /// Tells whether a hit counted.
  using HitAnswer = std::function<void(bool taken, Panel* panel)>;

  /// From a counted hit to the goal report and the removal.
  static constexpr float PanelDestoryTime = 0.25f;

  /// Kinds below zero lie in front of the piece, the others behind it.
  static constexpr float DepthOf(PanelType type) {
    const int kind = static_cast<int>(type);
    return kind / 100.f - (kind > 0 ? 0 : 0.5f);
  }

  void Describe(Fields& f) override;

  /// Shows the look for `def` hit points.
  virtual void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo);
  /// One hit, from the bursting neighbour `arroundRoot` or direct. It is answered once; a marker refuses it.
  virtual void Brust(Board* /*arroundRoot*/, HitAnswer complete) { complete(false, this); }
  /// The blocker was made during play.
  virtual void Create() {}
  virtual void MissionApply() {}
  /// Shows entry `def` - 1 of the sprites, if there is one.
  virtual void SetSprite(int def);
  /// The cell has spawned a piece.
  virtual void AddAction() {}

  void SetVisible(bool visible);
  void OnPress(const PointerEvent& event) override;

  std::vector<const Picture*> List_Sprite;
  int DestoryScore = 0;

  Sprite* m_SpriteRender = nullptr;
  Board* m_Board = nullptr;
  PanelType m_PanelType = PanelType::Default_Full;
  /// Hit points; a cracker's or a ring's colour.
  int Defence = 1;
  /// What pairs a warp's two ends.
  int Value = 0;

 protected:
  void OnCreate() override;
  void OnHidden() override;
  void Report(MissionType type, MissionKind kind);
};

/// A blocker whose class `Self` knows how many of it are in play.
template <class Self, class Base>
class CountedPanel : public Base {
 public:
  static inline int& m_Count = PerScene(0);

 private:
  void OnShown() override { ++m_Count; }
  void OnHidden() override {
    Base::OnHidden();
    --m_Count;
  }
};

}  // namespace velmorra
