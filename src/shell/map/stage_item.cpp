/*
 * Shows stage records as rows of buttons on the map. A row hands each button a pointer to its
 * record, turns the layout to suit the direction of the road and has the scenery drawn to match.
 * The buttons keep the pointer and read it again when pressed, so the records must stay in place
 * until the next Init.
 */
#include "shell/map/stage_item.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/map/gold_box.h"
#include "shell/map/lands.h"
#include "shell/map/row_scenery.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kStarPopScale = 2.6f;
constexpr float kStarPopSeconds = 0.28f;

// The theme goes before the stars, so a hell or gold stage keeps its face once cleared. Any other
// stage without stars gets the face of the current one.
std::string_view FaceOf(const StageData& stage) {
  if (stage.stageTheme == SpecialStageTheme::Hell) return "map/stage_hell";
  if (stage.stageTheme == SpecialStageTheme::Gold) return "map/stage_gold";
  return stage.StarCount > 0 ? "map/stage_cleared" : "map/stage_current";
}

}  // namespace

void StageItem::OnCreate() {
  m_StageNum = &Child<Label>("Number");
  specialStageIcon = &Child<Sprite>("Special");
  star_sockets_ = &Child("Sockets");
  m_GoldBox = &Child<GoldBox>("GoldBox");
  for (size_t i = 0; i < m_Stars.size(); ++i) m_Stars[i] = &Child(fmt::format("Star{}", i));
  OnClick(*this, ".", [this] { OnStageStartButtonClick(); });
}

void StageItem::Init(const StageData* data) {
  // Stored even when null, so that a recycled button stops answering for its former stage.
  data_ = data;
  node().SetActive(data);
  if (!data) return;
  node().name = fmt::format("Stage{}", data->StageNum);
  node().Require<Button>().SetEnabled(data->StageOpen);
  node().Require<Sprite>().SetPicture(data->StageOpen ? FaceOf(*data) : "map/stage_locked");
  m_StageNum->SetNumber(data->StageNum);
  m_GoldBox->node().SetActive(data->isGoldBox && !data->isGoldBoxOpen);
  star_sockets_->SetActive(data->StarCount > 0);
  for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < data->StarCount);
  SetSpecialStageIcon(*data);
}

void StageItem::SetSpecialStageIcon(const StageData& data) {
  // Taking the bonus removes the icon, but the themed face stays.
  const bool bonusTaken = std::ranges::count(Progress().ClearedSpecialStages, data.StageNum) > 0;
  specialStageIcon->node().SetActive(data.stageTheme != SpecialStageTheme::Default && !bonusTaken);
  specialStageIcon->SetPicture(data.stageTheme == SpecialStageTheme::Hell ? "map/icon_hell"
                                                                          : "map/icon_gold");
}

void StageItem::PopStar(int index) {
  // An index past the last star is ignored; a negative one must not be passed.
  if (index >= std::ssize(m_Stars)) return;
  m_Stars[index]->SetScale(kStarPopScale);
  // OutBack runs slightly past its target, so the star dips below its normal size before it
  // settles.
  tween::ScaleTo(*m_Stars[index], 1, kStarPopSeconds).SetEase(Ease::OutBack);
}

void StageItem::OnStageStartButtonClick() {
  if (!data_ || !data_->StageOpen) return;
  PlaySound("play_click");
  GameManager::Instance->EnterStage(data_->StageNum);
}

void StageItemLien::OnCreate() {
  Items = node().GetAllInChildren<StageItem>();
  // Read once, before Init starts to overwrite these positions with mirrored ones.
  for (const StageItem* item : Items) forward_x_.push_back(item->node().localPosition.x);
}

void StageItemLien::Init(std::span<const StageData> datas) {
  // A row shows only with a record for every button: three records for four buttons hide it.
  node().SetActive(datas.size() >= Items.size());
  for (size_t i = 0; i < Items.size(); ++i) Items[i]->Init(i < datas.size() ? &datas[i] : nullptr);
  // The first record is read below, and an empty span has none.
  if (datas.empty()) return;

  // Stage 5 gives (5 - 1) / 4 = 1, an odd row, so its buttons stand at the negated x positions;
  // stage 9 gives row 2, which uses them as they are.
  const int row = (datas.front().StageNum - 1) / kStagesPerRow;
  node().Require<RowScenery>().ShowRow(row);
  for (size_t i = 0; i < Items.size(); ++i)
    Items[i]->node().localPosition.x = forward_x_[i] * RoadDirection(row);
}

StageItem* StageItemLien::FindStageToStageIndex(int stageNum) const {
  const auto found = std::ranges::find(Items, stageNum, &StageItem::StageNum);
  // Buttons without a record report 0, so a search for 0 would find one of them if it were not
  // ruled out.
  return stageNum > 0 && found != Items.end() ? *found : nullptr;
}

}  // namespace velmorra
