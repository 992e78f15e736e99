#pragma once

#include "board/ports.h"
#include "engine/scene/template.h"
#include "garden/data/air_text.h"
#include "garden/data/planted_slot_data.h"
#include "garden/popups/collect_popup.h"
#include "garden/tutorial_hook.h"
#include "services/ports.h"
#include "shell/ports.h"

namespace velmorra {

class Animator;
class Garden_AirShopPopup;
class Garden_BannerSlot;
class Garden_WateringButton;
class Layer;
class MyGardenList;
class MyGardenSlot;
class PlantInfoPopup;
class PlantSlot;
class PlantSlotContainer;
class ScrollView;
class TwoButtonPopup;

/// The garden's screen, and the owner of the air. It stays live all the time; what it shows is under `root`.
/// Its popups are its own objects, which the popup manager knows nothing of.
class GardenPop final : public Component, public GardenScreen, public GardenShopPort, public AirAccount {
 public:
  static inline GardenPop*& instance = PerScene<GardenPop*>();

  void Describe(Fields& f) override;

  // The screen

  /// Does nothing while it is open.
  void Open() override;
  void Close();
  bool IsOpen() const override { return is_open_; }

  void UnlockPlantSlotContainer(int unlockContainerIndex);
  void StartWatering(float wateringTime);
  /// Lets an amount and a few drops rise from a slot.
  void ShowAirLabelEffect(std::string_view text, Node& plantSlot);

  // The tutorial's targets: null, and not to be hooked, until the garden or the plant list has been opened

  PlantSlot* GetFirstPlantSlot() const;
  void AddFirstPlantSlotClickEvent(const void* owner, TutorialHook::Handler handler);
  void RemoveFirstPlantSlotClickEvent(const void* owner);
  MyGardenSlot* GetFirstMyGardenSlot() const;
  void AddFirstMyGardenSlotClickEvent(const void* owner, TutorialHook::Handler handler);
  void RemoveFirstMyGardenSlotClickEvent(const void* owner);

  // Popups

  void ShowPopupBG(int depth);
  void HidePopupBG();
  void OpenCollectPopup(Garden_CollectPopup::CollectPopupType popupType, double gapSecond, double secondLimit,
                        Decimal collectAir);
  TwoButtonPopup& OpenGardenTwoButtonPopup();
  TwoButtonPopup& OpenGardenRemovePlantTwoButtonPopup();
  void OpenAirShop();
  void OpenPlantInfoPopup(const PlantedSlotData& plantedSlotData, Action onUpgrade, Action onRemove);
  /// Also brings the slot's row into view above the list.
  void OpenMyGardenList(PlantSlot& plantSlot);
  void CloseMyGardenList();
  bool IsMyGardenListOpen() const;
  /// All but the collect popup, and the shops while a video of theirs has the screen.
  void CloseAllPopup();

  void OpenGoldShopPopup();
  ShopPop* GetShopPopup() const override { return goldShopPopup; }
  bool IsGardenGoldShopOpen() override;
  /// Has the gold shop count up the gold that flew to it.
  void OnAddGoldAnimationEnd();
  void OnGoldShopRewardVideoEnd() override;
  void OnGoldShopClosed() override;

  // Air

  static std::string GetAirCurrencyText(Decimal number) { return AirCurrencyText(number); }
  Decimal MyAir() const { return my_air_; }
  /// Neither stores the balance. The caller of `ConsumeAir` has checked that it suffices.
  void AddMyAir(const Decimal& addAir) override;
  void ConsumeAir(Decimal consumeAir);
  /// Adds the air when its animation ends, or before the balance is next stored.
  void ShowAddAirAnimation(Decimal addAir);
  bool IsAddAirAnimating() const;
  /// Swells the air labels for a moment.
  void ShowAirLabelScaleAnimation();
  /// What the plants in the slots yield in that time, growing or not.
  Decimal GetAirAmountPerTime(int hours, int minute, int second) const;
  void UpdateCurrencyLabels();
  void UpdateGoldLabel() override;

  // The store

  void LoadDatas();
  void SaveDatas();
  /// Stores a purchase in the frame in which it is made, so that not even a kill can take it back.
  void SaveDeal();
  void SaveMyAir() override;
  void LoadCloseTime() override;
  std::string StrLastCloseTime() const override { return last_close_time_; }
  static void DeleteAllGardenKeys();
  /// Empties the rows on screen, and reads the store again.
  void DeleteAllDatas();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void Enter();
  void OpenCollectPopup_AFK();
  void SetPlantSlotContainers();
  void CreateSlotContainer(int index);
  void BindRow(size_t index, std::vector<SlotRecord> records);
  /// How far a row lies below the first.
  int RowDepth(int index) const;

  void SetMyAirLabels(std::string_view text);
  void SetMyAirLabelsFontSize(float size);
  void StopCounting();
  float GetAddAirAnimLength() const;
  Routine CurrencyCountingAnimRoutine(Decimal target, Decimal current);
  Routine ShowAddAirAnimationRoutine(int ticket);
  Routine ShowAirLabelScaleAnimationRoutine();
  void CreditPendingAir();

  void LoadPlantedContainerDatas();
  void SavePlantedContainerDatas();
  static void SaveCloseTime();
  /// The plants, and the air with all that is on offer or on its way, which stays so on the screen.
  void SaveHoldings();
  void LoadMyAir();
  void LoadUnlockPlantSlotContainer();
  void SaveUnlockPlantSlotContainer() const;

  Node* root = nullptr;
  Garden_BannerSlot* bannerSlot = nullptr;
  const Template* tempPlantSlotContainer = nullptr;
  Node* plantSlotContainerParentTrans = nullptr;
  ScrollView* plantSlotScrollView = nullptr;
  int containerHeight = 150;
  /// The longest absence for which a grown plant is paid.
  double afkSecondLimit = 43'200;
  /// For each row: the cleared stages it needs, and the minutes of yield that opening it pays.
  std::vector<int> openSlotLevels;
  std::vector<int> unlockBonusAirMinutes;
  Layer* popupBG = nullptr;
  PlantInfoPopup* plantInfoPopup = nullptr;
  MyGardenList* myGardenList = nullptr;
  Garden_CollectPopup* collectPopup = nullptr;
  TwoButtonPopup* removePlantTwoButtonPopup = nullptr;
  Garden_AirShopPopup* airShopPopup = nullptr;
  TwoButtonPopup* gardenTwoButtonPopup = nullptr;
  ShopPop* goldShopPopup = nullptr;
  std::vector<Label*> myGoldLabels;
  std::vector<Label*> myAirLabels;
  const Template* airLabelEffect = nullptr;
  const Template* addAirParticle = nullptr;
  Garden_WateringButton* wateringButton = nullptr;
  Animator* addAirAnimator = nullptr;

  std::vector<PlantSlotContainer*> plantSlotContainers;
  /// At least one for each row.
  std::vector<PlantSlotContainerData> plantSlotContainerDatas;
  std::vector<bool> isUnlockPlantSlotContainers;
  std::string last_close_time_;
  bool is_open_ = false;
  /// The application went away with the garden open, and has not come back.
  bool away_ = false;
  /// It went away for a video of the gold shop, whose reward goes to whatever shop is open then.
  bool shop_awaits_video_ = false;

  Decimal my_air_;
  /// Air whose animation still runs, by ticket.
  std::map<int, Decimal> pending_air_;
  int next_ticket_ = 0;
  RoutineHandle onCurrencyCountingAnimRoutine;
};

}  // namespace velmorra
