#pragma once

#include <map>

#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "playtest/career/books.h"
#include "playtest/driver.h"
#include "playtest/error_trap.h"

namespace velmorra::playtest {

/// Works through the game as a person does, with the pointer alone, and keeps books of what that should earn
/// and cost. Throws `Failure` when an error is logged, a screen is not what it should be, or the game's
/// accounts depart from the books.
class Player {
 public:
  /// Starts the game, and takes over the books of its save. One chance in `thrift` to spend is taken.
  Player(Driver& driver, uint64_t seed, int thrift);

  /// From the map or a goal popup to the next of either: some errands, and a stage.
  void PlayOn();
  /// Quits, wherever it is, and starts the game again.
  void Restart();
  /// Compares the game with the books, and each stage's record with the plays that this player made.
  void Audit();

  const Books& books() const { return books_; }
  /// How often each kind of thing has been done.
  const std::map<std::string, int>& deeds() const { return deeds_; }
  /// Told, before anything can change, of all the books that a save could rightly hold until the next call.
  std::function<void(const std::vector<Books>&)> onOutlook = [](const std::vector<Books>&) {};

 private:
  // Screens
  /// Waits for the button to come within reach, and taps it.
  void Press(const std::string& button);
  /// The same for a button of the popup on top; then it settles.
  void Choose(const std::string& object);
  static std::string TopPopup();
  bool OneIn(int odds) { return random_.Range(0, odds) == 0; }

  // Accounts
  /// Does something that leaves the books as `after`, all at once.
  void Deal(const std::string& deed, const Books& after, const std::function<void()>& act);
  void Enter(const Books& books);
  void CheckBooks();

  // In a stage
  void PlayAttempt();
  void UseBooster();
  /// True for a clear.
  bool PlayMoves(int stage);
  bool TakeContinue(int stage, int failure);
  void LeaveResult(int stage);

  // On the map
  void ArriveOnMap();
  void RunErrands();
  void TakeGift();
  void FollowGardenTutorial();
  void VisitGarden();
  void TendPot(int pot);
  void BuyAir();
  void CloseGarden();

  Driver& driver_;
  Random random_;
  int thrift_;
  ErrorTrap errors_;
  Books books_;
  /// By stage. They are right only if nobody has played on this save before.
  std::map<int, SSD> records_;
  std::map<std::string, int> deeds_;
};

}  // namespace velmorra::playtest
