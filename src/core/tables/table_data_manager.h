#pragma once

#include <unordered_map>

#include "core/base/singleton.h"
#include "core/tables/records.h"

namespace velmorra {

/// The tables under "Table/", and the texts in the player's language. A loader appends to its list; a bad
/// line ends the table there, with one error.
class TableDataManager final : public Singleton<TableDataManager> {
 public:
  VELMORRA_MEMBER_ENUM(Language, KO, EN, JA, ZH_TW, ZH_CN, HI, AR, RU, DE, PL, FR);

  /// The language of a device's code, such as "ko" or "zh_TW".
  static std::optional<Language> LanguageOf(std::string_view code);
  /// English when none is stored.
  static Language StoredLanguage();

  /// Selects the language of a device's code; an unknown code changes nothing.
  void LocalTextSetting(std::string_view getlanguagetype);
  /// Also stores it. Texts on screen stay as they are.
  void SetCurrentLanguage(Language language);
  /// Switches the texts and the typefaces without storing the choice.
  void UseLanguage(Language language);
  /// A missing text logs an error and reads "NULL Data".
  const std::string& GetLocalizeText(int nIndex) const;
  bool HasText(int nIndex) const { return text_rows_.contains(nIndex); }

  void Load_LocalizingTable();
  void Load_GoldBox();
  void Load_Shop();
  void Load_DailyReward();
  void Load_MissionGold();
  void Load_BuyGold();
  void Load_Achivement();
  void Load_Cp();
  void Load_FreeCoinReward();
  void Load_PackageItem();
  void Load_FreeBoxReward();
  void Load_DailyGift();
  void Load_SpecialStage();
  /// The plants, and then the three tables below.
  void LoadGardenPlantDatas();
  void LoadGardenPlantingTimeDatas();
  void LoadGardenAirRateDatas();
  void LoadGardenUpgradeAirDatas();
  /// Every table but the texts and the gold boxes.
  void LoadRemainingTables();

  Language currentLanguage = Language::EN;
  std::vector<LocalizingT> m_LocalizingData;
  std::vector<GoldBoxStage> m_GoldBoxStage;
  std::vector<ShopList> m_ShopList;
  std::vector<DailyReward> m_DailyReward;
  std::vector<MissionGold> m_missiongold;
  std::vector<BuyPrice> m_buyprice;
  std::vector<GPGSAchivement> m_achivement;
  std::vector<CpInfo> m_cp;
  std::vector<FreeReward> m_FreeRewardlist;
  std::vector<Packageitem> m_packageitem;
  std::vector<FreeBox> m_FreeBoxlist;
  std::vector<DailyGift> m_DailyGifts;
  std::vector<SpecialStage> m_SpecialStages;
  std::vector<MyGardenPlantData> gardenPlantDatas;

 private:
  /// Where each index first occurs in `m_LocalizingData`.
  std::unordered_map<int, size_t> text_rows_;
};

/// A text in the player's language.
inline const std::string& Localized(int index) { return TableDataManager::Instance->GetLocalizeText(index); }

}  // namespace velmorra
