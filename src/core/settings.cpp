/*
 * Reads the settings from JSON and holds the one set in force. `Current` loads the shipped file on
 * first need, unless `Use` has already put another set in place; `Overlay` changes single members
 * of a set before it is handed to `Use`. The `Describe` methods give the JSON names.
 */
#include "core/settings.h"

#include <algorithm>
#include <filesystem>

#include "core/data/file_manager.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

constexpr size_t kSaltDigits = 16;

// A local static is made on the first call, so code that runs during start-up can ask for it at
// any time.
std::optional<Settings>& InForce() {
  static std::optional<Settings> settings;
  return settings;
}

}  // namespace

void Settings::Protection::Describe(Fields& f) {
  f("namePassPhrase", namePassPhrase)("valuePassPhrase", valuePassPhrase)("salt", salt);
  // Checked after the transfer above, so it sees the value just read. The `unsigned char` matters:
  // `std::isxdigit` is undefined for negative values.
  const bool hexadecimal = std::ranges::all_of(salt, [](unsigned char c) { return std::isxdigit(c); });
  if (salt.size() != kSaltDigits || !hexadecimal) f.Fail("\"salt\" needs 16 hexadecimal digits");
}

void Settings::Links::Describe(Fields& f) {
  f("privacyPolicy", privacyPolicy)("termsOfService", termsOfService);
  f("storePage", storePage)("share", share)("supportMail", supportMail);
  f("community", community)("news", news)("moreGames", moreGames)("promotedGame", promotedGame);
  f("gardenBanners", gardenBanners)("gardenBannerKorean", gardenBannerKorean);
  f("feedDialog", feedDialog)("socialAppId", socialAppId);
}

void Settings::Leaderboards::Describe(Fields& f) { f("score", score)("stage", stage)("star", star); }

void Settings::Achievements::Describe(Fields& f) {
  f("stage", stage)("star", star)("combo", combo)("score", score);
}

void Settings::Describe(Fields& f) {
  f("timeServer", timeServer)("daytimeServers", daytimeServers);
  f("accessCode", accessCode)("showFrameRate", showFrameRate)("showLeftMove", showLeftMove);
  f("prefs", prefs);
  f("links", links);
  f("leaderboards", leaderboards)("achievements", achievements);
  f("services", services);
}

Settings Settings::Shipped() {
  constexpr std::string_view kPath = "settings.json";
  return FromJson<Settings>(Resources::Require(kPath), kPath, UnknownMembers::Reject);
}

void Settings::Overlay(const std::string& file) {
  try {
    ReadJson(JFileMgr::File_Read_String(file), file, UnknownMembers::Reject,
             [this](Fields& f) { Transfer(f, *this); });
  } catch (const std::filesystem::filesystem_error& error) {
    throw ContentError(file + ": " + error.code().message());
  }
}

const Settings& Settings::Current() {
  // If the shipped file throws, nothing is kept and the next call tries again.
  if (!InForce()) Use(Shipped());
  return *InForce();
}

// Assigns into the existing object, so references from `Current` stay valid and show the new
// values. Whoever needs to notice a change must keep a copy, as the vault in `SecurityPrefs` does.
void Settings::Use(Settings settings) { InForce() = std::move(settings); }

}  // namespace velmorra
