#pragma once

#include "board/blockers/panel.h"
#include "engine/scene/template.h"

namespace velmorra {

struct PanelObj {
  PanelType m_PanelType = PanelType::Default_Full;
  const Template* m_PanelObj = nullptr;

  void Describe(Fields& f) { f("type", m_PanelType)("template", m_PanelObj); }
};

/// Makes blockers, and tells what each kind allows.
class PanelManager final : public Component {
 public:
  static inline PanelManager*& Instance = PerScene<PanelManager*>();

  void Describe(Fields& f) override { f("List_Panel", List_Panel); }

  /// For the caller to place and set up. Null for a kind without a template.
  Panel* CreatePanel(PanelType type, Node& parentBoard);
  /// The template's blocker, with its flags, score and sprites; null for a kind without one.
  const Panel* GetPanelInfo(PanelType type) const;

  std::vector<PanelObj> List_Panel;
  std::map<PanelType, const Panel*> Dic_PanelInfo;

 private:
  void OnCreate() override;
};

}  // namespace velmorra
