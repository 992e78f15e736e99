/*
 * Script commands that put the game into a state directly. The veteran command relaunches it on a
 * save written through the function given to Launch and then boots it; editor restarts it with a
 * chosen stage set in the options; moves changes the move limit of the stage on screen. The open
 * command needs a loaded game and resolves a name among its own openers, then the DialogIds, then
 * the templates.
 */
#include <fmt/core.h>

#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "core/save/serializer.h"
#include "core/screens/agreement.h"
#include "core/screens/loading.h"
#include "engine/draw/layer.h"
#include "engine/scene/template.h"
#include "garden/data/planted_slot_data.h"
#include "playtest/boot.h"
#include "playtest/command.h"
#include "playtest/stage_play.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/shortcuts.h"
#include "stage/popups/item_buy_pop.h"

// Ways to the screens that would take days of play to reach, or that nothing in the game opens.

namespace velmorra::playtest {
namespace {

constexpr double kOpeningSeconds = 1;
constexpr int kAbovePopups = 100;

void StoreStages(int cleared) {
  constexpr int kStars[] = {3, 2, 3, 3, 1, 2, 3};
  int stars = 0;
  for (int stage = 1; stage <= cleared; ++stage) {
    // The pattern repeats every seven stages: stage 1 takes the entry at index 1, which is 2
    // stars, and stage 7 wraps to index 0, which is 3. Seven stages make 17 stars.
    const int earned = kStars[stage % std::size(kStars)];
    GameData().SSD_Save(stage, {.BestStartCnt = earned});
    stars += earned;
  }
  SecurityPrefs::SetInt("CurrentStage", cleared);
  // The sum of what was stored stage by stage, so the total agrees with the records.
  SecurityPrefs::SetInt("MyStar", stars);
  SecurityPrefs::DeleteKey("NextGoldBoxStage");
}

/// Three shelves, with the last pot left empty.
void StoreGarden() {
  constexpr std::pair<int, int> kPlantsAndLevels[] = {{0, 40}, {10, 33}, {9, 31}, {2, 35}, {7, 12}};
  std::vector<PlantSlotContainerData> rows(3);
  for (size_t slot = 0; const auto& [plant, level] : kPlantsAndLevels) {
    PlantedSlotData record;
    record.basicDataIdx = plant;
    record.growth = level;
    // Two plants go to a row: slots 0 and 1 to the first, 2 and 3 to the second, 4 to the third.
    // The three rows hold six slots, so a longer list of plants needs more rows.
    rows[slot++ / 2].slotDatas.push_back(record);
  }
  // The sixth slot, a default record beside the fifth plant.
  rows.back().slotDatas.emplace_back();
  SecurityPrefs::SetString("GardenSlotDatas", Serializer::ObjectToStringSerialize(rows));
  // One flag for each of the three rows above; the two have to change together.
  SecurityPrefs::SetString("GardenUnlockPlantSlotContainers", "True|true|true");
  SecurityPrefs::SetString("GardenMyAir", "48250000");
  SecurityPrefs::SetBool("IsGardenTutorialDone", true);
}

const Command kVeteran("veteran", [](Call& call) {
  // Both numbers are read before the game is quit, so a bad argument leaves the running game as it
  // was.
  const int cleared = call.Integer();
  const int gold = call.Integer();
  call.driver.Quit();
  // Undoes an earlier editor command, whose stage would otherwise stay in the options for this
  // launch.
  call.driver.gameOptions.editorStage.reset();
  call.driver.Launch([&] {
    SecurityPrefs::SetInt("GamePalyFirst", 0);
    SecurityPrefs::SetInt("MyGold", gold);
    for (int booster = 0; booster < GameData::kBoosterCount; ++booster) {
      // Gives each booster a different count, falling to 0 for the last; four boosters would get
      // 3, 2, 1 and 0.
      SecurityPrefs::SetInt(fmt::format("MyItem{}", booster), GameData::kBoosterCount - 1 - booster);
      SecurityPrefs::SetBool(fmt::format("ItemCovers{}", booster), false);
    }
    StoreStages(cleared);
    StoreGarden();
  });
  Boot(call.driver);
});

const Command kEditor("editor", [](Call& call) {
  call.driver.gameOptions.editorStage = call.Integer();
  call.driver.Restart();
});

const Command kMoves("moves", [](Call& call) {
  if (!IsInStage()) throw Failure("no stage is on screen");
  // The limit goes into the stage's data and, on the next line, to the view, so that both have the
  // same number.
  const int moves = MatchManager::Instance->m_CSD.limit_Move = call.Integer();
  boardPorts.view->MoveLimitSetting(moves);
});

void OpenPrize(Call& call) {
  // Takes the title index, the image name and the count, in that order. These fields are static,
  // so they can be filled before the popup exists.
  OneButtonPopup::TitleIndex = call.Integer();
  OneButtonPopup::NoticeIndex = -1;
  OneButtonPopup::ImageName = call.Word();
  OneButtonPopup::Count = call.Integer();
  DialogManager::Instance->Open(DialogIds::OneButtonPopup);
}

void OpenContinue(Call& call) {
  const int type = call.Integer();
  boardPorts.popups->OpenContinuePopup(type, type + 1);
}

Node& OpenTemplate(std::string_view path) {
  // Each call adds a holder of its own under the canvas, with a depth of 100 for its layer, and
  // returns the new instance so that the caller can set it up.
  Node& holder = Engine::Get().root().Child("PopupCanvas").AddChild("Holder");
  holder.Add<Layer>().depth = kAbovePopups;
  return Template::Load(path).Instantiate(&holder);
}

void OpenBoosterOffer(Call& call) {
  const int kind = call.Integer();
  // Refused before the popup opens, so a wrong number leaves the screen as it was.
  if (kind < 0 || kind >= GameData::kBoosterCount) throw Failure("there is no such booster");
  if (auto* offer = DialogManager::Instance->Open<ItemBuyPop>(DialogIds::ItemBuyPopup)) offer->SetItem(kind);
}

void OpenAgreement(Call& /*call*/) {
  // Has an opener of its own because the agreement is given a callback through Init; the one
  // passed here does nothing.
  OpenTemplate("UI/Start/Agreement").Require<Agreement>().Init([] {});
}

void OpenBanners(Call& /*call*/) {
  AdManager::Instance->Banner_Top_Show();
  AdManager::Instance->Banner_Bottom_Show();
}

const Command kOpen("open", [](Call& call) {
  static const std::map<std::string, Command::Body> kOpeners = {
      {"OneButtonPopup", OpenPrize},
      {"GameContinuePopup", OpenContinue},
      {"ItemBuyPopup", OpenBoosterOffer},
      {"NoticePopup", [](Call& notice) { OpenNotice(Localized(notice.Integer())); }},
      {"InterstitialPopup", [](Call&) { AdManager::Instance->ShowInterstitial(); }},
      {"CheatStagePopup", [](Call&) { Engine::Get().root().Child("CheatStagePopup").Show(); }},
      {"Loading", [](Call&) { Loading::Instance->SetShow(true); }},
      {"Agreement", OpenAgreement},
      {"Banners", OpenBanners}};
  if (!GameManager::Instance || !GameManager::Instance->IsLoaded()) throw Failure("`boot` has to come first");

  const std::string name = call.Word();
  // The openers come first because some of their names, such as ItemBuyPopup, are DialogIds too,
  // and opening those by id alone would leave out the arguments that fill them.
  if (const auto opener = kOpeners.find(name); opener != kOpeners.end()) {
    opener->second(call);
  } else if (const std::optional<DialogIds> id = ParseEnum<DialogIds>(name)) {
    DialogManager::Instance->Open(*id);
  } else if (Template::Find(name)) {
    OpenTemplate(name);
  } else {
    throw Failure(fmt::format("there is no popup \"{}\"", name));
  }
  // Lets a second pass before the reply, so that the next line of a script meets the screen after
  // its opening.
  call.driver.Wait(kOpeningSeconds);
});

}  // namespace
}  // namespace velmorra::playtest
