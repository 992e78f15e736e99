/*
 * Fills and shows the two list screens and the passing notice. Each list screen shows its node,
 * takes its listings from the catalogue and has FillGrid match the rows to them, with a callback
 * that writes whatever depends on the player's record. The screens keep nothing of the record, so
 * a change to it appears at the next Open. The notice needs no closing: its own sequence fades it
 * in, holds it and hides it.
 */
#include "desktop/stand_ins/games/screens.h"

#include <fmt/core.h>

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "services/sdk/catalogue.h"
#include "services/sdk/game_facts.h"

namespace velmorra {
namespace {

constexpr int kPointsText = 1094;
constexpr int kNoScoreText = 1098;

constexpr float kLockedAlpha = 0.45f;
constexpr float kToastY = 518;
constexpr float kToastFadeSeconds = 0.25f;
constexpr float kToastSeconds = 2.5f;

Label& LabelOf(const Node& row, std::string_view name) { return row.Child(name).Require<Label>(); }

/// Gives a grid one row for each listing, with its picture and title, and has `fill` do the rest.
void FillGrid(Grid& grid, std::string_view rowTemplate, const std::vector<Listing>& listings,
              const std::function<void(Node& row, const Listing&)>& fill) {
  // Rows are added only while there are too few, and are reused at the next opening. With five
  // rows left from before and one listing, none is made: row 0 is filled and rows 1 to 4 are
  // switched off.
  Node& rows = grid.node();
  while (rows.Children().size() < listings.size()) Template::Load(rowTemplate).Instantiate(&rows);
  for (size_t i = 0; i < rows.Children().size(); ++i) {
    Node& row = *rows.Children()[i];
    row.SetActive(i < listings.size());
    // A row past the end of the listings has nothing to show, and listings[i] would read out of
    // range.
    if (!row.IsActive()) continue;
    row.Child("Picture").Require<Sprite>().SetPicture(listings[i].picture);
    LabelOf(row, "Name").SetText(listings[i].title);
    fill(row, listings[i]);
  }
  // Comes last, once it is settled which rows are active.
  grid.Reposition();
}

}  // namespace

void AchievementsScreen::OnCreate() {
  OnClick(*this, "Close", [this] { OnBack(); });
}

void AchievementsScreen::Open(const PlayerRecord& record) {
  node().Show();
  const std::vector<Listing> all = AllAchievements();
  int earned = 0;
  FillGrid(Child<Grid>("Rows"), "UI/StandIns/AchievementRow", all, [&](Node& row, const Listing& listing) {
    // Only the full 100 percent counts: an achievement at 99.5 is still drawn as locked, and one
    // without an entry reads as 0.
    const bool unlocked = record.ProgressOf(listing.id) >= PlayerRecord::kUnlocked;
    earned += unlocked;
    row.Require<Sprite>().SetPicture(unlocked ? "ui/card_gold" : "ui/card");
    row.Child("Picture").alpha = unlocked ? 1 : kLockedAlpha;
    row.Child("Tick").SetActive(unlocked);
    row.Child("Lock").SetActive(!unlocked);
    LabelOf(row, "Points").SetText(GameFacts::TextWith(kPointsText, listing.points));
  });
  Child<Label>("Count").SetText(fmt::format("{} / {}", earned, all.size()));
  // The cast keeps the fraction: 3 earned of 12 fills 0.25, where whole numbers would give 0 until
  // all were earned. An empty catalogue would divide by zero, so it gives 0.
  Child<Sprite>("Progress/Fill").fillAmount = all.empty() ? 0 : static_cast<float>(earned) / all.size();
  Child<ScrollView>("List").ResetPosition();
}

void LeaderboardsScreen::OnCreate() {
  OnClick(*this, "Close", [this] { OnBack(); });
}

void LeaderboardsScreen::Open(const PlayerRecord& record, const std::string& id) {
  node().Show();
  std::vector<Listing> boards = AllLeaderboards();
  // An id that no board has removes them all, and FillGrid then switches every row off.
  if (!id.empty()) std::erase_if(boards, [&](const Listing& board) { return board.id != id; });
  FillGrid(Child<Grid>("Rows"), "UI/StandIns/LeaderboardRow", boards, [&](Node& row, const Listing& board) {
    const auto best = record.leaderboards.find(board.id);
    const bool posted = best != record.leaderboards.end();
    // A board without a score says so in a plain line, in the place of the amount and its day.
    row.Child("Score").SetActive(posted);
    row.Child("Day").SetActive(posted);
    row.Child("NoScore").SetActive(!posted);
    if (posted) {
      LabelOf(row, "Score").SetText(GameFacts::NumberText(best->second.score));
      LabelOf(row, "Day").SetText(best->second.day);
    } else {
      LabelOf(row, "NoScore").SetText(GameFacts::Text(kNoScoreText));
    }
  });
}

void ServiceToast::Show(std::string_view picture, std::string_view heading, std::string_view text,
                        bool atTop) {
  Child<Sprite>("Picture").SetPicture(picture);
  Child<Label>("Headline").SetText(heading);
  Child<Label>("Body").SetText(text);

  Node& toast = node();
  // A notice may still be running. Its sequence has to end first, or its fade and its final Hide
  // would act on the new one.
  tween::Kill(toast);
  // The bottom place mirrors the top one: 518 or -518.
  toast.localPosition.y = atTop ? kToastY : -kToastY;
  toast.alpha = 0;
  toast.Show();
  // The notice lasts 0.25 + 2.5 + 0.25 = 3 seconds. It runs on unscaled time because an open
  // Overlay holds the game's time scale at 0, which would freeze it half faded.
  Sequence(toast)
      .Append(tween::FadeTo(toast, 1, kToastFadeSeconds))
      .AppendInterval(kToastSeconds)
      .Append(tween::FadeTo(toast, 0, kToastFadeSeconds))
      .SetUnscaled()
      .OnComplete([&toast] { toast.Hide(); });
}

}  // namespace velmorra
