/*
 * Proofreads the labels on screen and fails with the flaws they report. One command checks the
 * screen as it stands, one hooks into the frames of a whole play, and one walks through the stages
 * that have tutorial pages. All go through Proofread, whose Failure ends the command at the first
 * flawed screen.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "engine/draw/picture.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "playtest/bot/bot.h"
#include "playtest/command.h"
#include "playtest/stage_play.h"
#include "stage/tutorial/tutorial_info.h"

namespace velmorra::playtest {
namespace {

/// Names the folder that gets a picture of every screen that is proofread.
constexpr const char* kAlbumVariable = "VELMORRA_ALBUM";
constexpr double kSpeechBoxSeconds = 0.6;
constexpr int kArrivalFrames = 24;

void KeepInAlbum(Driver& driver, std::string_view name) {
  const char* album = std::getenv(kAlbumVariable);
  if (!album) return;
  const std::filesystem::path folder = std::filesystem::path(album) / driver.gameOptions.language;
  std::filesystem::create_directories(folder);
  const std::string file = folder / fmt::format("{}.png", name);
  if (!driver.host().SavePng(driver.host().CaptureScreen(), file)) throw Failure("cannot write " + file);
}

void Proofread(Driver& driver, std::string_view name) {
  // The picture is taken before the labels are checked, so a flawed screen is in the album too.
  KeepInAlbum(driver, name);
  std::string flaws;
  for (const Label* label : LabelsOnScreen()) {
    const std::string flaw = label->Flaw();
    // Flaws are gathered from all labels before failing; each starts with "; " to follow on from
    // the words "has flaws" in the message.
    if (!flaw.empty()) flaws += fmt::format("; \"{}\" ({}) {}", label->Text(), label->node().Path(), flaw);
  }
  if (!flaws.empty()) throw Failure(fmt::format("{} has flaws{}", name, flaws));
}

const Command kProof("proof", [](Call& call) { Proofread(call.driver, call.Word()); });

/// Words come and go during a play. Each is proofread once, when it has had a moment to arrive.
const Command kProofPlay("proof-play", [](Call& call) {
  const std::string name = call.Word();
  std::map<std::string, int> framesSeen;
  int proofs = 0;
  // Words already on screen start at 24, so their next count is 25 and they never meet the test
  // for equality below. A new text starts at 0 and is proofread when its count reaches 24. The
  // count goes by text, so it carries on when the same words come back in another label.
  for (const Label* label : LabelsOnScreen()) framesSeen[label->Text()] = kArrivalFrames;
  call.driver.afterFrame = [&] {
    for (const Label* label : LabelsOnScreen()) {
      // Counters such as "1,200", "+50" or "x3" would otherwise each count as new words; an empty
      // label is passed over as well.
      const bool isNumber = label->Text().find_first_not_of("0123456789+x%,") == std::string::npos;
      if (!isNumber && ++framesSeen[label->Text()] == kArrivalFrames) {
        Proofread(call.driver, fmt::format("{}_{}", name, ++proofs));
      }
    }
  };
  try {
    PlayStage(call.driver);
  } catch (...) {
    // The hook refers to local variables of this command, so it has to be removed on both ways
    // out, or a later frame would use them after they are gone.
    call.driver.afterFrame = nullptr;
    throw;
  }
  call.driver.afterFrame = nullptr;
});

const Command kProofTutorials("proof-tutorials", [](Call& call) {
  std::map<int, int> pagesOfStage;
  for (const TutorialInfo& page : LoadTutorialPages()) ++pagesOfStage[page.m_Stage];

  for (const auto& [stage, pages] : pagesOfStage) {
    StartStage(call.driver, stage);
    int shown = 0;
    FollowTutorial(call.driver, [&] {
      call.driver.Wait(kSpeechBoxSeconds);
      Proofread(call.driver, fmt::format("tutorial_{:03}_{}", stage, ++shown));
    });
    // Catches pages that never came up, which proofreading alone would not notice.
    if (shown != pages) throw Failure(fmt::format("stage {} showed {} of its {} pages", stage, shown, pages));
  }
});

}  // namespace
}  // namespace velmorra::playtest
