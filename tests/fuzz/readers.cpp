/*
 * Feeds arbitrary bytes to the game's readers of stages, tables, stored values, cloud copies and
 * server times, and throws std::logic_error when one breaks a promise. Feed picks a handler by
 * name; the handler puts the bytes where the reader looks for them, runs it and, where it accepts
 * them, mostly checks that writing and reading again agree. One fixture can serve many calls, so
 * FeedTable removes the file it added and FeedStored empties the prefs before it fills them.
 */
#include "fuzz/readers.h"

#include <filesystem>

#include "core/data/data_manager.h"
#include "core/network_time.h"
#include "core/save/prefs_cipher.h"
#include "core/save/serializer.h"
#include "core/tables/table_data_manager.h"
#include "garden/data/planted_slot_data.h"
#include "services/game_service/cloud_copy.h"

namespace velmorra {
namespace {

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

/// Cuts off and returns the text before the first `separator`.
std::string_view TakeUpTo(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // The extra one drops the separator too. Without a separator the head is the whole text, and the
  // cap keeps the cut in range: for "ab" it is 2, not 3, and leaves nothing.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

// Swallows ContentError alone; any other exception passes on to the caller of Feed as a fault.
template <class Read>
void MayRefuse(Read read) {
  try {
    read();
  } catch (const ContentError& refusal) {
    Require(*refusal.what() != '\0', "a refusal says why");
  }
}

}  // namespace

Readers::Readers() {
  Boot();
  Log::SetSink([](Log::Level, std::string_view) {});
}

void Readers::Feed(std::string_view reader, std::string_view bytes) {
  // An unknown name makes at() throw std::out_of_range instead of feeding nothing.
  static const std::map<std::string_view, void (Readers::*)(std::string_view)> kReaders = {
      {"stage", &Readers::FeedStage}, {"table", &Readers::FeedTable}, {"stored", &Readers::FeedStored},
      {"cloud", &Readers::FeedCloud}, {"time", &Readers::FeedTime},
  };
  (this->*kReaders.at(reader))(bytes);
}

void Readers::FeedStage(std::string_view bytes) {
  AddResource("fuzzed.txt", bytes);
  const int errors = Log::ErrorCount();
  const std::optional<Stage> stage = DataManager::LoadStageFile(*Resources::Locate("fuzzed"));
  // `!stage` counts as 1 for a refusal. After 3 earlier errors a refused stage must leave 4 and an
  // accepted one still 3, so an accepted stage that logs an error fails too.
  Require(Log::ErrorCount() == errors + !stage, "a stage is read, or gives one error");
  if (!stage) return;
  const std::string text = ToJson(*stage);
  // Compares two written forms, because the input itself may be laid out differently from what
  // ToJson writes.
  Require(ToJson(FromJson<Stage>(text, "written")) == text, "a stage reads back as it was written");
}

// The first line names the table, and the rest is its text.
void Readers::FeedTable(std::string_view bytes) {
  static const std::vector<std::string> tables = Resources::List("Table");
  const auto table = std::ranges::find(tables, TakeUpTo(bytes, '\n'));
  if (table == tables.end()) return;

  AddResource(*table + ".txt", bytes);
  TableDataManager fresh;
  if (*table == "Table/Text") {
    fresh.Load_LocalizingTable();
    for (const LocalizingT& row : fresh.m_LocalizingData) Require(fresh.HasText(row.index), "a row is found");
  } else {
    fresh.Load_GoldBox();
    fresh.LoadRemainingTables();
  }
  // Locate has to find the file added above, since whatever it finds is deleted.
  std::filesystem::remove(*Resources::Locate(*table));
}

// Each line is "key=value". The bytes also stand for an enciphered entry and for the garden's rows.
void Readers::FeedStored(std::string_view bytes) {
  static const PrefsCipher cipher(Settings::Current().prefs);
  cipher.Decipher(bytes);
  Require(cipher.Decipher(cipher.Encipher(bytes)) == bytes, "an entry deciphers to its value");

  using Rows = std::vector<PlantSlotContainerData>;
  MayRefuse([&] { Serializer::Deserialize<Rows>(bytes); });
  // The same bytes go through the other overload, in a MayRefuse of its own so that a refusal
  // above does not skip it.
  MayRefuse([&] { Serializer::Deserialize<Rows>(std::vector<uint8_t>(bytes.begin(), bytes.end())); });

  SecurityPrefs::DeleteAll();
  while (!bytes.empty()) {
    std::string_view value = TakeUpTo(bytes, '\n');
    // Only the first '=' splits: "a=b=c" stores "b=c" under "a", and a line without one becomes a
    // key with an empty value.
    const std::string_view key = TakeUpTo(value, '=');
    SecurityPrefs::SetString(key, value);
    SecurityPrefs::GetFloat(key);
    SecurityPrefs::GetLong(key);
    const std::optional<Decimal> air = Decimal::Parse(value);
    Require(!air || Decimal::Parse(air->ToString()) == air, "a decimal reads back exactly");
  }
  GameData data;
  data.LoadData_Prefs();
  data.SSD_TotalPlayCnt_Plus(1);
  data.SetBestStarCount(1, 1);
  // A new store and no remembered keys, or both would grow with every input.
  if (static int fed = 0; ++fed % 1000 == 0) {
    host.store.values.clear();
    Boot();
  }
}

void Readers::FeedCloud(std::string_view bytes) {
  std::optional<GameData> data = ReadCloudCopy(bytes);
  if (!data) return;
  Require(ReadCloudCopy(ToJson(*data)).has_value(), "an accepted copy is accepted again");
  data->SaveData_Prefs();
  GameData loaded;
  loaded.LoadData_Prefs();
  // Loading into a fresh GameData shows that the values came from the store and not from the copy
  // in memory.
  Require(loaded.MyGold == data->MyGold && loaded.CurrentStage == data->CurrentStage, "a copy is stored");
}

void Readers::FeedTime(std::string_view bytes) {
  // The lambdas copy the view and not the bytes, so the caller's buffer must last as long as the
  // servers are asked.
  host.datagramServer = [bytes](auto) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); };
  host.streamServer = [bytes](auto) { return std::string(bytes); };
  const std::optional<DateTime> time = AskTimeServer("localhost");
  Require(!time || time->Split().year <= 2036, "a stamp lies in its era");
  GetNISTDate().ToSortable();
}

}  // namespace velmorra
