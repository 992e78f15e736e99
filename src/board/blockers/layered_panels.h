#pragma once

#include "board/blockers/panel.h"

namespace velmorra {

/// A blocker that loses one layer with every hit.
class LayeredPanel : public Panel {
 public:
  void Brust(Board* arroundRoot, HitAnswer complete) override;

 protected:
  /// `Defence` is what remains.
  virtual void OnLayerLost(Vec3 pos) = 0;
};

class LollyCagePanel final : public LayeredPanel {
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::LollyCage); }
  void OnLayerLost(Vec3 pos) override;
};

class IceCagePanel final : public LayeredPanel {
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::IceCage); }
  void OnLayerLost(Vec3 pos) override;
};

class BreadPanel final : public LayeredPanel {
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::Bread); }
  void OnLayerLost(Vec3 pos) override;
};

class WaferPanel final : public LayeredPanel {
  void MissionApply() override { Report(MissionType::Wafer, MissionKind::Wafer); }
  void OnLayerLost(Vec3 pos) override;
};

/// Spreads after a move that hit none of it.
class IceCreamPanel final : public CountedPanel<IceCreamPanel, LayeredPanel> {
 public:
  /// A block was hit since the ice-cream step last looked.
  static inline bool& m_IceCreamBrust = PerScene(false);

 private:
  void MissionApply() override { Report(MissionType::IceCream, MissionKind::IceCream); }
  void OnLayerLost(Vec3 pos) override;
};

/// The candy tree: it stops shots, and leaves a piece when it falls.
class S_TreePanel final : public LayeredPanel {
 public:
  void S_TreeItemCreate();

 private:
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::S_Tree); }
  void OnLayerLost(Vec3 pos) override;
};

}  // namespace velmorra
