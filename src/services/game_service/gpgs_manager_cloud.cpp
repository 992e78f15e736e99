/*
 * Saves the progress to the cloud and loads it back, as a chain of callbacks that starts in
 * `OpenSavedGame`. Saving goes from opening through serializing and committing to the written
 * notice; loading goes from opening through reading and checking to replacing the progress. The
 * loading screen goes up before the first request, so each way out of the chain has to take it
 * down, mostly through `EndWithNotice`.
 */
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/tables/table_data_manager.h"
#include "engine/platform/host.h"
#include "services/ads/admob_manager.h"
#include "services/game_service/cloud_copy.h"
#include "services/game_service/gpgs_manager.h"
#include "services/ports.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

// Indexes of the notice texts. A failure adds a code for its step: 1011 and 1021 for opening, 1012
// for writing, 1022 for data that is absent or unusable.
constexpr int kSavedText = 192;
constexpr int kSaveFailedText = 193;
constexpr int kLoadedText = 195;
constexpr int kLoadFailedText = 196;

/// The service keeps the copy with the longest played time, so that has to be the newest: it is the seconds
/// since 1970, and more than the last copy's even when the clock was set back.
int64_t NextPlayedSeconds(const SavedGame& last) {
  // Taking the offset off local time gives UTC: 13:00 at an offset of 3600 seconds becomes 12:00.
  const DateTime utc = LocalNow().AddSeconds(-Engine::Get().host().UtcOffsetSeconds());
  const auto now = static_cast<int64_t>(utc.SecondsSince(DateTime::Of({.year = 1970})));
  // If the last copy has 500 and the clock says 400, the result is 501. The inner `min` keeps the
  // addition from overflowing when the last value is already INT64_MAX.
  return std::max(now, std::min(last.playedSeconds, INT64_MAX - 1) + 1);
}

/// Stars left on stages that the loaded progress has not reached could never be earned again.
void ForgetStagesBeyond(const GameData& loaded, GameData& data) {
  // With a loaded stage of 10, 8 star entries and a highest level of 14, stages 11 to 15 are
  // overwritten with an empty value. When the loaded progress reaches as far as the local one, the
  // loop does not run.
  const int lastKept = std::max(loaded.CurrentStage, static_cast<int>(loaded.BestStartData.size()));
  const int lastPlayed = std::min(corePorts.stageList->GetHighestLevel() + 1, GameData::kLastMapStage);
  for (int stage = lastKept + 1; stage <= lastPlayed; ++stage) data.SSD_Save(stage, {});
}

void ReplaceProgress(GameData loaded) {
  GameData& data = GameManager::Instance->GameData;
  // Has to come before the move, which empties `loaded`, and before `Init` runs on the stage list
  // that is asked for the highest level.
  ForgetStagesBeyond(loaded, data);
  data = std::move(loaded);
  data.SaveData_Prefs();
  if (data.AdsFreeChk) AdMob_Manager::Instance->AdMob_Banner_Destory();
  corePorts.stageList->Init();
  servicesPorts.mapBar->MyDataSetting();
}

}  // namespace

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool login,
                                 LoadingType loading) {
  // Signed out and not allowed to sign in, the call ends without a loading screen or a notice.
  // Otherwise only the type is remembered: the sign-in callback calls again with `kSavedGame` and
  // the circle.
  if (!IsSignedIn()) {
    if (!login) return;
    m_SaveGameChk = type;
    return LoginGPGS();
  }
  Loading::Instance->SetShow(true, loading);
  sdks.games->SavedGames().Open(filename, [this, type](std::optional<SavedGame> game) {
    if (type == SaveGameType::Save) {
      OnSavedGameOpenedToSave(std::move(game));
    } else {
      OnSavedGameOpenedToRead(game);
    }
  });
}

void GPGS_Manager::OpenNoticePopup(const std::string& text, Action action) {
  servicesPorts.popups->OpenNoticePopup(text, std::move(action));
}

void GPGS_Manager::EndWithNotice(int text, std::string_view code) {
  Loading::Instance->SetShow(false);
  OpenNoticePopup(Localized(text) + std::string(code));
}

// Saving

void GPGS_Manager::OnSavedGameOpenedToSave(std::optional<SavedGame> game) {
  if (!game) return EndWithNotice(kSaveFailedText, "1011");
  GameData& data = GameManager::Instance->GameData;
  data.LoadData_Prefs(true);
  SaveGameData(std::move(*game), DataManager::Serialize(data));
}

void GPGS_Manager::SaveGameData(SavedGame game, std::string data) {
  // The opened game still carries the last copy's played time here, which the new one has to
  // exceed.
  game.playedSeconds = NextPlayedSeconds(game);
  game.description = "Saved game at " + LocalNow().ToSlashed();
  sdks.games->SavedGames().Commit(game, std::move(data),
                                  [this](bool success) { OnSavedGameWritten(success); });
}

void GPGS_Manager::OnSavedGameWritten(bool success) {
  ServicePopupsPort& popups = *servicesPorts.popups;
  // While either of these popups is open, the save ends without a notice, even when it failed, but
  // the loading screen still has to go.
  if (popups.IsActive(DialogIds::ShopPopup) || popups.IsActive(DialogIds::AdFreePopup)) {
    Loading::Instance->SetShow(false);
  } else if (success) {
    EndWithNotice(kSavedText);
  } else {
    EndWithNotice(kSaveFailedText, "1012");
  }
}

// Loading

void GPGS_Manager::OnSavedGameOpenedToRead(const std::optional<SavedGame>& game) {
  if (!game) return EndWithNotice(kLoadFailedText, "1021");
  LoadGameData(*game);
}

void GPGS_Manager::LoadGameData(const SavedGame& game) {
  sdks.games->SavedGames().Read(game, [this](std::optional<std::string> data) { OnSavedGameDataRead(data); });
}

void GPGS_Manager::OnSavedGameDataRead(const std::optional<std::string>& data) {
  // Absent data, an empty text and a text that `ReadCloudCopy` turns down all end the same way,
  // before the current progress has been touched.
  std::optional<GameData> loaded = data && !data->empty() ? ReadCloudCopy(*data) : std::nullopt;
  if (!loaded) return EndWithNotice(kLoadFailedText, "1022");
  // With the flag down and the service signed in, no button could ever sign in again.
  loaded->LoginChk = IsSignedIn();
  ReplaceProgress(std::move(*loaded));
  EndWithNotice(kLoadedText);
}

}  // namespace velmorra
