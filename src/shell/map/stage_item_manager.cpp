/*
 * Builds a record for each stage from the saved progress and the tables, and shows them through a
 * set of rows that are recycled as the list scrolls. Init makes the records, sets the limits of
 * the list and scrolls to the frontier, the row of the next stage to play. From then on
 * OnInitailizeItem refills a row when the list gives it a new index. Buttons point into
 * m_StageDatas, so the rows must be filled again after it is resized.
 */
#include "shell/map/stage_item_manager.h"

#include <cmath>

#include "engine/draw/particles.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/wrap_content.h"
#include "shell/map/lands.h"
#include "shell/map/stage_item.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kFirstRowStart = 270;
constexpr float kLaterRowStart = 360;
/// How many rows of cleared stages show above the frontier's.
constexpr int kRowsBehind = 3;
/// How far below the middle of the view the last row stays when the list is scrolled to its end.
constexpr float kLastRowDrop = 60;

// Finds the first row whose `key` column equals the stage, or null. The result points into the
// table itself.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& table, Key Row::*key, int stage) {
  const auto found = std::ranges::find(table, stage, key);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

void StageItemManager::Describe(Fields& f) {
  f("LastStage", LastStage)("m_ScrollView", m_ScrollView)("m_WrapContent", m_WrapContent);
  f("m_MyCharacter", m_MyCharacter)("arrivedeffect", arrivedeffect)("roadEnd", road_end_);
}

void StageItemManager::OnCreate() {
  if (!Instance) Instance = this;
  m_NewStageItemLiens = m_WrapContent->node().GetAllInChildren<StageItemLien>();
  m_WrapContent->onInitializeItem = std::bind_front(&StageItemManager::OnInitailizeItem, this);
}

void StageItemManager::Init() {
  // Has to be read before the resize, after which the records are no longer empty.
  const bool isFirstBuild = m_StageDatas.empty();
  AbandonReveal();
  CurrentPart = Progress().CurrentPart;
  // Keeps a saved number beyond the last stage from counting stages that have no record.
  CurrentStage = highestLevel = std::clamp(Progress().CurrentStage, 0, LastStage);
  m_StageDatas.resize(LastStage);
  for (int i = 0; i < LastStage; ++i) m_StageDatas[i] = BuildRecord(i);
  // A later build follows a cloud load, whose gold is complete as it is.
  if (isFirstBuild) PayBoxLeftBehind();
  RememberNextBox();

  const float length = m_WrapContent->itemSize * (RowCount() - 1);
  // The list counts downwards from 0: 300 stages make 75 rows, with indexes 0 to -74.
  m_WrapContent->minIndex = 1 - RowCount();
  // The maximum keeps the end of the range from falling before its start when the list is short.
  m_ScrollView->limits = {kFirstRowStart, std::max(kFirstRowStart, length - kLastRowDrop)};
  road_end_->localPosition.y = -length;
  MyPostionSetting();
}

StageData StageItemManager::BuildRecord(int index) const {
  // highestLevel is a count of cleared stages: at 7, indexes 0 to 6 are cleared and index 7, stage
  // 8, is open but not cleared.
  const bool cleared = index < highestLevel;
  StageData stage{.StageNum = index + 1, .StageOpen = index <= CurrentStage};
  if (cleared) stage.StarCount = Progress().GetBestStarCount(stage.StageNum);
  if (const auto* box = FindRow(Tables().m_GoldBoxStage, &GoldBoxStage::stage, stage.StageNum)) {
    stage.isGoldBox = true;
    stage.isGoldBoxOpen = cleared;
    stage.Gold = box->gold;
  }
  if (const auto* special = FindRow(Tables().m_SpecialStages, &SpecialStage::stageNum, stage.StageNum)) {
    stage.stageTheme = special->theme;
    stage.BonusGold = special->bonusGold;
  }
  return stage;
}

int StageItemManager::RowCount() const { return static_cast<int>(m_StageDatas.size()) / kStagesPerRow; }

Vec3 StageItemManager::StartPos() const {
  return {0, highestLevel < kStagesPerRow ? kFirstRowStart : kLaterRowStart, 0};
}

// Rows lie at negative heights and scroll offsets are positive, so the sign is dropped. With rows
// 200 high, -410 gives 2.05, row 2.
int StageItemManager::PostionToIndex(float posY) const {
  return static_cast<int>(std::nearbyint(std::abs(posY / m_WrapContent->itemSize)));
}

float StageItemManager::FrontierOffset() const {
  const float rowHeight = m_WrapContent->itemSize;
  const float y = StartPos().y + std::max(highestLevel / kStagesPerRow - kRowsBehind, 0) * rowHeight;
  const int rowsLeft = RowCount() - PostionToIndex(y);
  // Close to the end the offset is corrected by the rows left. With 75 rows of height 200 and
  // level 299, y is 360 + 71 * 200 = 14560, which is row 73; 2 rows are left, so the result is one
  // row less, 14360.
  return rowsLeft > kRowsBehind + 1 ? y : y - rowHeight * (kRowsBehind - rowsLeft);
}

void StageItemManager::MyPostionSetting() {
  if (m_StageDatas.empty()) return;
  // The order matters: the rows are placed relative to the scroll position, and then filled
  // according to the height each was given.
  m_ScrollView->MoveTo({0, FrontierOffset()});
  ItemAllRePostion();
  ItemAllUpdata();
  m_WrapContent->Wrap();
}

void StageItemManager::ItemAllRePostion() {
  // At level 50 with rows 200 high the offset is 2160, so the first row lands at 360 - 2160 =
  // -1800, row 9, three above the frontier's row 12.
  float y = StartPos().y - m_ScrollView->node().localPosition.y;
  for (StageItemLien* row : m_NewStageItemLiens) {
    row->node().localPosition.y = y;
    y -= m_WrapContent->itemSize;
  }
}

void StageItemManager::ItemAllUpdata() {
  for (StageItemLien* row : m_NewStageItemLiens) FillRow(*row, PostionToIndex(row->node().localPosition.y));
  PlaceMarker();
}

void StageItemManager::OnInitailizeItem(Node& row, int /*wrapIndex*/, int realIndex) {
  FillRow(row.Require<StageItemLien>(), std::abs(realIndex));
  PlaceMarker();
}

void StageItemManager::FillRow(StageItemLien& row, int index) {
  const size_t count = row.ItemCount();
  std::span<const StageData> stages;
  // With 300 records and four buttons, row 74 needs exactly 300 and is filled; row 75 would need
  // 304 and gets an empty span, which hides it.
  if ((index + 1) * count <= m_StageDatas.size())
    stages = std::span(m_StageDatas).subspan(index * count, count);
  row.Init(stages);
}

// Searches the rows as they are filled now, so a stage that is scrolled away gives null.
StageItem* StageItemManager::FindStageToStageIndex(int stageNum) const {
  for (const StageItemLien* row : m_NewStageItemLiens) {
    if (StageItem* button = row->FindStageToStageIndex(stageNum)) return button;
  }
  return nullptr;
}

void StageItemManager::RefreshButton(int stageNum) {
  // A button that is found already shows a record, so the index is within range.
  if (StageItem* button = FindStageToStageIndex(stageNum)) button->Init(&m_StageDatas[stageNum - 1]);
}

void StageItemManager::PlaceMarker() {
  // The marker belongs on the next stage to play. It is hidden while no row holds that stage, as
  // when it is scrolled away or all stages are cleared.
  const StageItem* button = FindStageToStageIndex(highestLevel + 1);
  m_MyCharacter->SetActive(button);
  // Leaving early when the marker is already in place spares a move that may be running on it.
  if (!button || m_MyCharacter->Parent() == &button->node()) return;
  // A move begun under the old parent would otherwise keep changing the position that is reset
  // here.
  tween::Kill(*m_MyCharacter);
  m_MyCharacter->SetParent(&button->node());
  m_MyCharacter->localPosition = Vec3(0);
}

}  // namespace velmorra
