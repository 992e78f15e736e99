/*
 * Drives the map's buttons, which open popups, the garden or a link, and the column of option
 * switches that slides in and out. The popups share OpenPopup, which respects the input lock and
 * closes the column behind them. Badge and column are animated by tweens, and a new animation
 * first kills the one still running on the same node.
 */
#include "shell/map/menu_manager.h"

#include "core/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "shell/language/localization.h"
#include "shell/options/links.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kFirstSwitchY = 120;
constexpr float kSwitchPitch = 110;
constexpr float kSlideSecondsPerSwitch = 0.1f;

constexpr float kBadgePopScale = 1.4f;
constexpr float kBadgePopSeconds = 0.4f;
constexpr float kBadgePulseScale = 1.2f;
constexpr float kBadgePulseSeconds = 1;
constexpr float kBadgeShrinkSeconds = 0.2f;

}  // namespace

void MenuManager::Describe(Fields& f) {
  f("m_OptionObjs", m_OptionObjs)("dailyGiftBadge", dailyGiftBadge)("moreGameButton", moreGameButton);
  f("openGardenButton", openGardenButton)("grid", grid)("cellWidths", cellWidths);
}

void MenuManager::OnCreate() {
  BindSwitches(*this);
  OnClick(*this, "Menu", [this] { moveToOption(); });
  OnClick(*this, "GameCenter", [this] { moveToGameCenter(); });
  OnClick(*this, "Shop", [this] { moveToShop(); });
  OnClick(*this, "DailyGift", [this] { OpenDailyGiftPop(); });
  OnClick(*this, "Options", [this] { OpenOptionPopup(); });
  OnClick(*this, "MoreGames", [this] { moregameclick(); });
  OnClick(*this, "Garden", [this] { OpenGardenPopup(); });
}

void MenuManager::moveToOption() {
  optionchk();
  SlideColumn(!isOpen);
}

void MenuManager::CloseMenu() {
  // Without the test, each showing of the map would start a slide for a column that is already in.
  if (isOpen) SlideColumn(false);
}

void MenuManager::SlideColumn(bool out) {
  isOpen = out;
  for (size_t i = 0; i < m_OptionObjs.size(); ++i) {
    Node& button = *m_OptionObjs[i];
    // The completion of an interrupted slide back could otherwise hide a button that is now on its
    // way out.
    tween::Kill(button);
    if (out) button.Show();
    // The time grows with the distance: the third button, i = 2, goes to 120 + 2 * 110 = 340 in
    // 0.2 seconds, and the first jumps to 120 at once. A button sliding back stays visible until
    // it arrives at 0.
    tween::LocalMoveY(button, out ? kFirstSwitchY + kSwitchPitch * i : 0, kSlideSecondsPerSwitch * i)
        .OnComplete([&button, out] { button.SetActive(out); });
  }
}

void MenuManager::OpenPopup(DialogIds id) {
  // Under the lock the request is dropped, not queued, and the column stays as it is.
  if (IsInputLocked()) return;
  DialogManager::Instance->Open(id);
  CloseMenu();
}

void MenuManager::moveToGameCenter() { OpenPopup(DialogIds::GameCenterPopup); }

void MenuManager::moveToShop() { OpenPopup(DialogIds::ShopPopup); }

void MenuManager::OpenOptionPopup() { OpenPopup(DialogIds::OptionPopup); }

void MenuManager::OpenDailyGiftPop() {
  // OpenPopup tests the lock too, but by then the badge would be gone although no popup opened.
  if (!IsInputLocked()) SetDailyGiftBadge(false);
  OpenPopup(DialogIds::DailyGiftPopup);
}

void MenuManager::OpenGardenPopup() {
  // Subscribers hear of the press before the garden opens.
  CallOpenGardenButtonClickEvent();
  shellPorts.garden->Open();
}

void MenuManager::AddOpenGardenButtonClickEvent(const void* owner,
                                                std::function<void(GardenTutorialTarget)> handler) {
  onOpenGardenButtonClicked.Add(owner, std::move(handler));
}

void MenuManager::SetDailyGiftBadge(bool enabled) {
  Node& badge = *dailyGiftBadge;
  // The pulse below loops forever, so it has to be stopped here before the badge can shrink or pop
  // anew.
  tween::Kill(badge);
  if (!enabled) {
    tween::ScaleTo(badge, 0, kBadgeShrinkSeconds).OnComplete([&badge] { badge.Hide(); });
    return;
  }
  badge.Show();
  badge.SetScale(0);
  // The badge grows from 0 to 1.4 and settles at 1, taking 0.8 seconds in all. The pulse starts
  // from there and swings between 1 and 1.2 until it is killed.
  Sequence(badge)
      .Append(tween::ScaleTo(badge, kBadgePopScale, kBadgePopSeconds))
      .Append(tween::ScaleTo(badge, 1, kBadgePopSeconds))
      .OnComplete([&badge] {
        tween::ScaleTo(badge, kBadgePulseScale, kBadgePulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
      });
}

void MenuManager::SetMoreGameButton() {
  // Must come before the layout, which counts the active buttons.
  moreGameButton->SetActive(Tables().currentLanguage == TableDataManager::Language::KO);
  RepositionMenuButtons();
  Relocalize(node());
}

void MenuManager::RepositionMenuButtons() {
  const size_t visible = std::ranges::count_if(grid->node().Children(), &Node::IsActive);
  // Entry 0 is for one visible button, and counts beyond the table use its last entry: with three
  // widths, five buttons take the third. With no button visible or no widths given, the grid keeps
  // the width it has.
  if (visible > 0 && !cellWidths.empty())
    grid->cellWidth = cellWidths[std::min(visible, cellWidths.size()) - 1];
  grid->Reposition();
}

void MenuManager::moregameclick() { OpenLink(Settings::Current().links.moreGames); }

void MenuManager::ShareToFacebook(std::string_view link, std::string_view name, std::string_view caption,
                                  std::string_view description, std::string_view picture,
                                  std::string_view redirect) {
  const Settings::Links& links = Settings::Current().links;
  OpenLink(LinkWithQuery(links.feedDialog, {{"app_id", links.socialAppId},
                                            {"link", link},
                                            {"name", name},
                                            {"caption", caption},
                                            {"description", description},
                                            {"picture", picture},
                                            {"redirect_uri", redirect}}));
}

}  // namespace velmorra
