#pragma once

#include "engine/base/enum.h"

namespace velmorra {

/// The popups. A member's name is also its template's name under "UI/".
VELMORRA_ENUM(DialogIds, None, GameOverPopup, GameQuitPopup, AdFreePopup, GameCenterPopup, MissionPopup,
              GameContinuePopup, GameResultPopup, GameResultPopup_NativeAds, ShopPopup,
              SpecialStageBonusPopup, NoticePopup, OptionPopup, SpecialGiftPopup, PausePopup, LanguagePopup,
              ItemBuyPopup, DailyGiftPopup, RatePopup, GameInfoPopup, SharePopup, TermsOfServicePopup,
              PrivacyPolicyPopup, CheatStagePopup, OneButtonPopup, TwoButtonPopup, TwoButtonPopup_OnlyText,
              End);

}  // namespace velmorra
