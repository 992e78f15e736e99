/*
 * Checks the encrypted preferences: the exact stored form, the reading of damaged or mistyped
 * entries, and the Serializer for lists of records. SecurityPrefs turns both the key and the value
 * into unreadable text before handing them to Prefs, so the tests write through Prefs directly
 * when they need a broken entry. An entry that cannot be read gives the caller's default. The
 * Serializer behaves differently and throws on text it cannot turn into records.
 */
#include "core/save/security_prefs.h"

#include "core/save/serializer.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

// The stored texts here were made with the openssl command, from the fixture's phrases and salt.
constexpr const char* kGoldName = "bcd2b13e3dd5a83c0e9a0b60934d1f3f";
const std::string kGoldOf1234 = "gJVNv78XTdeGGb379W8fK6Z7w60Sw9ZjQ6XZxruejbUWLmc3JbeN36xCUziOpVkF";

class SecurityPrefsTest : public CoreTest {
 protected:
  // The stored texts above fit just these phrases and this salt; a change to one of them breaks
  // the tests that use those texts.
  SecurityPrefsTest() { Settings::Use({.prefs = {"name", "value", "0123456789abcdef"}}); }
};

// Goes both ways: the known text must be readable, and writing the same number must produce the
// same text again. Players' saves become unreadable if either changes.
TEST_F(SecurityPrefsTest, HasTheStoredFormThatSavesDependOn) {
  Prefs::Get().SetString(kGoldName, kGoldOf1234);
  EXPECT_EQ(SecurityPrefs::GetInt("MyGold"), 1234);

  SecurityPrefs::DeleteKey("MyGold");
  // The default 3 proves that the entry is gone, so the text found in the store later comes from
  // the new write.
  EXPECT_EQ(SecurityPrefs::GetInt("MyGold", 3), 3);
  SecurityPrefs::SetInt("MyGold", 1234);
  Step();
  EXPECT_EQ(host.store.values, (PrefMap{{kGoldName, kGoldOf1234}}));
}

TEST_F(SecurityPrefsTest, ADamagedEntryGivesItsDefaultAndHarmsNoOther) {
  SecurityPrefs::SetInt("MyStar", 9);
  const std::string forged_value = "Q+2QwZGfxmpdT0drHbGbC0jkAJVNnNzXwsPXxwrkaLKDZ6Qw3f6HbJnuZr+rFEDC";
  const std::string no_digest = "AQ7v9/8kr0RX8pylGDuuJA==";
  // The 64 characters hold 48 bytes. Cut to 44 they are still whole Base64 groups but just 33
  // bytes, while 7 characters end inside a group.
  for (const std::string& damaged :
       {"#" + kGoldOf1234.substr(1), "AAAA" + kGoldOf1234.substr(4), kGoldOf1234.substr(0, 44),
        kGoldOf1234.substr(0, 7), std::string("===="), std::string(), forged_value, no_digest}) {
    // Each round starts from a good entry, so a failure belongs to this one damage.
    SecurityPrefs::SetInt("MyGold", 1234);
    Prefs::Get().SetString(kGoldName, damaged);
    EXPECT_EQ(SecurityPrefs::GetInt("MyGold", -1), -1) << damaged;
    EXPECT_EQ(SecurityPrefs::GetInt("MyStar"), 9);
  }
}

TEST_F(SecurityPrefsTest, OtherSettingsReadNothing) {
  SecurityPrefs::SetInt("MyGold", 1234);
  // Just the value phrase differs, so the entry is still found under its name but cannot be read.
  Settings::Use({.prefs = {"name", "another", "0123456789abcdef"}});
  EXPECT_EQ(SecurityPrefs::GetInt("MyGold", -1), -1);
}

TEST_F(SecurityPrefsTest, TextThatIsNotOfTheTypeGivesTheDefault) {
  // A 7 marks a refused text, as it is the default passed in. 4294967296 is 2^32, too large for an
  // int but not for a long, and 1.5E+02 is accepted as a float alone.
  const struct {
    const char* text;
    int asInt;
    int64_t asLong;
    float asFloat;
    std::optional<bool> asBool;
  } cases[] = {
      {" +12 ", 12, 12, 12},  {"-5", -5, -5, -5},        {"4294967296", 7, 4294967296, 4294967296.f},
      {"1.5E+02", 7, 7, 150}, {" tRUE ", 7, 7, 7, true}, {"False", 7, 7, 7, false},
      {"12x", 7, 7, 7},       {"nan", 7, 7, 7},          {"", 7, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SecurityPrefs::SetString("k", c.text);
    EXPECT_EQ(SecurityPrefs::GetInt("k", 7), c.asInt);
    EXPECT_EQ(SecurityPrefs::GetLong("k", 7), c.asLong);
    EXPECT_EQ(SecurityPrefs::GetFloat("k", 7), c.asFloat);
    // Trying both defaults tells a value that was read from one that merely equals the default.
    for (const bool fallback : {false, true})
      EXPECT_EQ(SecurityPrefs::GetBool("k", fallback), c.asBool.value_or(fallback));
  }
  EXPECT_EQ(SecurityPrefs::GetString("k", "default"), "default");
  // Seven significant digits are stored, although this float is 0.33333334 when written with
  // eight.
  SecurityPrefs::SetFloat("k", 1.f / 3);
  EXPECT_EQ(SecurityPrefs::GetString("k"), "0.3333333");
}

TEST(Serializer, CarriesRecordsAndRefusesOtherText) {
  using Records = std::vector<SSD>;
  // Three lengths, for each amount of Base64 padding.
  for (const int score : {1, 100, 1000}) {
    const Records records{{.BestScore = score}, {.TotalFailCnt = 2}};
    EXPECT_EQ(Serializer::Deserialize<Records>(Serializer::ObjectToStringSerialize(records)), records);
  }
  EXPECT_EQ(Serializer::Deserialize<Records>(""), Records());
  // The second text has its padding in the wrong place; the third is valid Base64 but holds no
  // records.
  for (const char* text : {"not Base64!", "AA=A", "////"})
    EXPECT_THROW(Serializer::Deserialize<Records>(text), ContentError);
}

}  // namespace
}  // namespace velmorra
