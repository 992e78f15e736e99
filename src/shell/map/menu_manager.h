#pragma once

#include "core/dialog_ids.h"
#include "engine/scene/component.h"
#include "shell/options/switches.h"
#include "shell/ports.h"

namespace velmorra {

class Grid;

/// The map's row of buttons, with the column of switches that slides out of it.
class MenuManager final : public Component, public SwitchPanel {
 public:
  void Describe(Fields& f) override;

  Event<GardenTutorialTarget> onOpenGardenButtonClicked;

  /// Slides the switches out, or back.
  void moveToOption();
  void CloseMenu();
  void SetDailyGiftBadge(bool enabled);
  /// Follows the language: the button is only for Korean.
  void SetMoreGameButton();
  Node& GetOpenGardenButton() const { return *openGardenButton; }
  void OpenGardenPopup();
  void CallOpenGardenButtonClickEvent() { onOpenGardenButtonClicked(GardenTutorialTarget::GardenButton); }
  /// `owner` is only the key for removing the handler.
  void AddOpenGardenButtonClickEvent(const void* owner, std::function<void(GardenTutorialTarget)> handler);
  void RemoveOpenGardenButtonClickEvent(const void* owner) { onOpenGardenButtonClicked.Remove(owner); }

  void moveToGameCenter();
  void moveToShop();
  void OpenDailyGiftPop();
  void OpenOptionPopup();
  void moregameclick();
  static void ShareToFacebook(std::string_view link, std::string_view name, std::string_view caption,
                              std::string_view description, std::string_view picture,
                              std::string_view redirect);

 private:
  void OnCreate() override;
  void OnStart() override { optionchk(); }
  void OnShown() override { CloseMenu(); }
  void SlideColumn(bool out);
  void RepositionMenuButtons();
  void OpenPopup(DialogIds id);

  /// Bottom first.
  std::vector<Node*> m_OptionObjs;
  Node* dailyGiftBadge = nullptr;
  Node* moreGameButton = nullptr;
  Node* openGardenButton = nullptr;
  Grid* grid = nullptr;
  /// For one visible button, for two, and so on.
  std::vector<int> cellWidths;
  bool isOpen = false;
};

}  // namespace velmorra
