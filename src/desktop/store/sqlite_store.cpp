#include "desktop/store/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>

#include "desktop/startup_error.h"
#include "desktop/system/handles.h"
#include "engine/base/log.h"

namespace velmorra {
namespace {

namespace fs = std::filesystem;

fs::path WithEnding(fs::path file, std::string_view ending) { return file += ending; }

/// What is wrong with the content of a store's file. Trouble of any other kind is thrown.
std::optional<std::string> FindDamage(const fs::path& file) {
  // SQLite would take an empty file for a new database, and drop its log.
  if (fs::file_size(file) == 0) return "the file is empty";
  try {
    Database database(file);
    database.Run("PRAGMA busy_timeout = 2000");
    if (database.Run("PRAGMA integrity_check").at(0).at(0) != PrefValue("ok"))
      return "its pages do not agree";
    database.Run("SELECT key, value FROM prefs LIMIT 1");
    database.TidyOnClose();
    return std::nullopt;
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    return error.what();
  }
}

/// Moves a file and its log to a name that is still free.
void SetAside(const fs::path& file, std::string_view damage) {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n)
    aside = WithEnding(file, fmt::format(".damaged-{}", n));
  for (const char* ending : {"-wal", "-shm", ""}) {
    if (fs::exists(WithEnding(file, ending))) fs::rename(WithEnding(file, ending), WithEnding(aside, ending));
  }
  Log::Warning(fmt::format("{} is damaged ({}); it is kept as {}", file.string(), damage, aside.string()));
}

void Flush(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file || fsync(file.get()) != 0) throw std::system_error(errno, std::generic_category(), path.string());
}

/// After a loss of power, `file` is either what it was or the whole of `draft`.
void Replace(const fs::path& file, const fs::path& draft) {
  Flush(draft);
  fs::rename(draft, file);
  Flush(file.parent_path());
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder)
    : file_(fs::absolute(folder) / "prefs.db"), backup_(WithEnding(file_, ".backup")) {
  try {
    if (fs::exists(file_)) {
      if (const auto damage = FindDamage(file_)) SetAside(file_, *damage);
    }
    if (!fs::exists(file_) && fs::exists(backup_)) RestoreBackup();
    Open();
  } catch (const std::runtime_error& error) {
    throw StartupError(fmt::format("cannot use the save file {}: {}", file_.string(), error.what()));
  }
  WriteBackup();
}

void SqliteStore::Open() {
  Database& database = database_.emplace(file_);
  database.TidyOnClose();
  database.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  database.Run("PRAGMA journal_mode = WAL");
}

void SqliteStore::RestoreBackup() {
  if (const auto damage = FindDamage(backup_)) return SetAside(backup_, *damage);
  const fs::path draft = WithEnding(file_, ".new");
  fs::copy_file(backup_, draft, fs::copy_options::overwrite_existing);
  // A log that has lost its file must not be replayed into the copy.
  fs::remove(WithEnding(file_, "-wal"));
  Replace(file_, draft);
  Log::Warning("The progress saved at the last good start was restored");
}

void SqliteStore::WriteBackup() {
  const fs::path draft = WithEnding(backup_, ".new");
  try {
    fs::remove(draft);
    database_->Run("VACUUM INTO ?", {draft.string()});
    Replace(backup_, draft);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("Cannot renew {}: {}", backup_.string(), error.what()));
  }
}

PrefMap SqliteStore::Load() {
  PrefMap values;
  for (Database::Row& row : database_->Run("SELECT CAST(key AS TEXT), value FROM prefs")) {
    values.emplace(std::get<std::string>(std::move(row[0])), std::move(row[1]));
  }
  return values;
}

std::optional<std::string> SqliteStore::Commit(const Changes& changes, bool durable) {
  try {
    Write(changes, durable);
    return std::nullopt;
  } catch (const DatabaseError& error) {
    database_->RollBack();
    return fmt::format("{}: {}", file_.string(), error.what());
  }
}

void SqliteStore::Write(const Changes& changes, bool durable) {
  Database& database = *database_;
  database.Run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  database.Run("BEGIN IMMEDIATE");
  for (const auto& [key, value] : changes) {
    if (value) {
      database.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
    } else {
      database.Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
  // The log is flushed only by a transaction that writes a page, and the commits before this one need that
  // too.
  if (durable) database.Run("PRAGMA user_version = 1");
  database.Run("COMMIT");
}

}  // namespace velmorra
