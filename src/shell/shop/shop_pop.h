#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

class FreeCoinButton;
class GoldCounter;
class Grid;
class Restore;
class ScrollView;

/// The shop: a free coin, six packs of gold and the removal of ads. Choosing a row grants it at once.
class ShopPop final : public BackBaseDialog {
 public:
  /// The popup manager's shop, once it has been opened, and the garden's.
  static std::vector<ShopPop*> All();

  void OnInit() override;
  void BackButtonClick() override { ExitClick(); }
  /// Does nothing while gold is flying.
  void ExitClick();

  /// Grants gold, which flies to the shop's own counter and is counted up there.
  void GoldSetting(int rewardmoney);
  void AddMyGold();
  bool isAnimating() const;
  void GridSetting();
  void ShopPopSetting() { GridSetting(); }
  void RestoreSetting();

  // The free coin
  void FreeCoinSetting();
  void freecoindisplay();
  void DisableAdButton();
  void freecoinclick();
  void VideoAdsRewardResult();

  void RefreshCountdowns();
  void SetRemainTimeText(std::string_view text);
  void saletimedisplay(std::string_view text);

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;

  Grid* m_Grid = nullptr;
  ScrollView* m_scrollView = nullptr;
  Restore* restore_ = nullptr;
  Node* saletime = nullptr;
  GoldCounter* m_nowgold = nullptr;
  FreeCoinButton* freecoin = nullptr;
};

}  // namespace velmorra
