#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

class Animator;
class Label;
class Sprite;
struct DailyGift;

/// One day of the gift cycle.
class DailyGifSlot final : public Component {
 public:
  void Init(int slot, const DailyGift& data, Action onReceiveButtonAction);
  void ActiveGetButton(bool enabled);
  void SetReceived();
  void ReceiveButtonClicked();

 private:
  void OnCreate() override;
  void ResetSlot();
  void SetItemSprite(Sprite& sprite, int type, std::string_view name) const;

  /// The tick lies on it.
  Node* coverSprite = nullptr;
  Node* shiningSprite = nullptr;
  Sprite* itemSprite1 = nullptr;
  Label* countLabel1 = nullptr;
  Sprite* itemSprite2 = nullptr;
  Label* countLabel2 = nullptr;
  Animator* getButtonAnim = nullptr;
  Action onGetButtonAction;
  int slotNum = 0;
};

/// The week of gifts, of which one may be claimed each day.
class DailyGiftPop final : public BackBaseDialog {
 public:
  /// The `type` of a reward in the table.
  enum RewardType { kNothing, kGold, kBooster };
  static constexpr size_t kDays = 7;

  /// Decides whether today's gift is still to be claimed, and starts a new cycle after a full one.
  static bool CheckPendingGift();

  /// The slot of the pending gift.
  int NewGiftIdx = 0;

  void OnInit() override { SetSlots(); }
  void BackButtonClick() override { Close(); }

 private:
  void OnCreate() override;
  void SetSlots();
  void OnGetButtonClicked();
  Routine OpenShowAdsPopup();
  void ShowAds();
  void ShowRewardAnim(bool isAdReward);
  void SaveDailyGiftTimes();

  std::vector<DailyGifSlot*> slots;
};

}  // namespace velmorra
