#pragma once

#include "core/tables/table_data_manager.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

/// The choice among the eight languages.
class LanguagePop final : public BackBaseDialog {
 public:
  using Language = TableDataManager::Language;

  void OnInit() override;
  void BackButtonClick() override;

  void ko_Click() { Choose(Language::KO); }
  void en_Click() { Choose(Language::EN); }
  void ja_Click() { Choose(Language::JA); }
  void ch_tw_Click() { Choose(Language::ZH_TW); }
  void ch_cn_Click() { Choose(Language::ZH_CN); }
  void ru_Click() { Choose(Language::RU); }
  void de_Click() { Choose(Language::DE); }
  void fr_Click() { Choose(Language::FR); }

  void OnLanguageChanged() { onLanguageChangedHandler(); }
  /// An owner has one handler: adding another replaces it.
  void AddLanguageChangedHandler(const void* owner, Action handler);
  void ClearLanguageChangedHandler() { onLanguageChangedHandler.Clear(); }

 private:
  void OnCreate() override;
  void Choose(Language language);

  /// The check mark of each language on offer.
  std::map<Language, Node*> languagelist;
  Event<> onLanguageChangedHandler;
};

}  // namespace velmorra
