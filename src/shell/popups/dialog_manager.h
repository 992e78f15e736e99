#pragma once

#include "core/dialog_ids.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

struct DailyGift;

/// Loads, stacks and hides the popups, keeps the dim layer under the top one, and handles the back key.
class DialogManager final : public Component {
 public:
  static inline DialogManager*& Instance = PerScene<DialogManager*>();

  void Describe(Fields& f) override { f("m_dialogRoot", m_dialogRoot)("m_background", m_background); }

  /// Shows the popup on top of the others and runs its `OnInit`. Null when the id has no template, or when
  /// the popup, which then stays open, is no `T`.
  template <class T>
  T* Open(DialogIds id) {
    return dynamic_cast<T*>(OpenDialog(id));
  }
  void Open(DialogIds id) { OpenDialog(id); }

  /// Null for a popup that was never opened.
  BaseDialog* GetDialog(DialogIds id) const;
  template <class T>
  T* GetDialog(DialogIds id) const {
    BaseDialog* dialog = GetDialog(id);
    return dialog ? dialog->node().Get<T>() : nullptr;
  }
  bool IsActive(DialogIds id) const;
  /// The popups that are showing, bottom first.
  std::vector<BackBaseDialog*> Stack() const;

  /// These hide at once, without the animation that `BaseDialog::Close` plays.
  void Close(BaseDialog* dialog);
  void Close(DialogIds id) { Close(GetDialog(id)); }
  void CloseAll();

  static void SetActive(Node* object, bool active);
  void BackgroundSetting();
  /// A hidden copy of a template under the popups' root; null when there is no such template.
  Node* Load(std::string_view path);

  /// Grants the pending daily gift, and says whether there was one. It lives here so that the second reward
  /// is shown even if the popup has closed by then.
  bool GetDailyGift(bool isAdReward);
  /// The booster slot that a picture stands for, or -1.
  static int GetItemIdxFromGameData(std::string_view itemName);

 private:
  void OnCreate() override { Instance = this; }
  void OnUpdate() override;
  void OnPause(bool paused) override;

  BaseDialog* OpenDialog(DialogIds id);
  void PutOnTop(BackBaseDialog& dialog);
  void Unstack(const BaseDialog& dialog);
  void OnBackKey();
  void OnBackKeyWithoutPopup();
  Routine GetNextDailyGiftRoutine(DailyGift gift, int rewardRate);

  Node* m_dialogRoot = nullptr;
  Node* m_background = nullptr;
  std::vector<Ref<BackBaseDialog>> m_backDialogList;
  std::map<DialogIds, Ref<BaseDialog>> m_dialogList;
  bool isPause = false;
};

}  // namespace velmorra
