/*
 * Plays the game by taps while keeping a ledger of its own in books_, which starts as a copy of
 * the game's accounts. Each deal announces the books before and after it through onOutlook, acts,
 * and then enters the result. The ledger and the game are compared only when a round of PlayOn
 * ends or an audit runs, so in between they may differ.
 */
#include "playtest/career/player.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "playtest/boot.h"
#include "playtest/screen.h"
#include "playtest/stage_play.h"
#include "shell/shortcuts.h"

namespace velmorra::playtest {

// Its stream is not the game's, which has the same seed.
Player::Player(Driver& driver, uint64_t seed, int thrift) : driver_(driver), random_(~seed), thrift_(thrift) {
  driver_.Launch();
  Boot(driver_);
  Settle(driver_);
  // Read last, once the game has booted and settled, because every later comparison builds on this
  // copy.
  books_ = Books::OfGame();
}

void Player::PlayOn() {
  if (!IsInStage()) {
    RunErrands();
    Press(fmt::format("WorldMap/Stage{}", books_.cleared + 1));
    Settle(driver_);
  }
  PlayAttempt();
  // A replay or a step to the next stage ends at another goal popup, and then there is no map to
  // arrive on.
  if (!IsInStage()) ArriveOnMap();
  CheckBooks();
}

void Player::Restart() {
  driver_.Restart();
  Boot(driver_);
  Settle(driver_);
  ++deeds_["restarts"];
  Audit();
}

// Screens

void Player::Press(const std::string& button) {
  constexpr int kLooks = 100;
  constexpr double kSecondsBetweenLooks = 0.3;

  std::vector<std::string> names;
  // Gives up after 100 looks 0.3 seconds apart, which is 30 seconds; the failure lists the buttons
  // of the last look only.
  for (int look = 0; look < kLooks; ++look) {
    // Also before the first, for what is still sliding into its place.
    driver_.Wait(kSecondsBetweenLooks);
    names.clear();
    for (const auto& [name, point] : Buttons()) {
      if (name == button) return driver_.Tap(point);
      names.push_back(name);
    }
  }
  throw Failure(fmt::format("{} does not come within reach; these are: {}", button, fmt::join(names, ", ")));
}

void Player::Choose(const std::string& object) {
  Press(TopPopup() + "/" + object);
  Settle(driver_);
}

std::string Player::TopPopup() {
  const std::vector<std::string> popups = Popups();
  return popups.empty() ? "" : popups.back();
}

// Accounts

void Player::Deal(const std::string& deed, const Books& after, const std::function<void()>& act) {
  // Both states are announced before the act, since a save written while it runs may hold either.
  onOutlook({books_, after});
  act();
  Enter(after);
  ++deeds_[deed];
}

void Player::Enter(const Books& books) {
  books_ = books;
  onOutlook({books_});
}

void Player::CheckBooks() {
  if (const std::vector<std::string> errors = errors_.Take(); !errors.empty()) throw Failure(errors.front());
  if (const std::string mismatch = books_.Mismatch(Books::OfGame()); !mismatch.empty())
    throw Failure(mismatch);
}

void Player::Audit() {
  CheckBooks();
  // Only stages that this player has entered have a record here, so the others are not compared.
  for (const auto& [stage, record] : records_) {
    const SSD stored = Progress().SSD_GetData(stage);
    if (stored == record) continue;
    throw Failure(fmt::format("the record of stage {} is {}, not {}", stage, ToJson(stored), ToJson(record)));
  }
}

}  // namespace velmorra::playtest
