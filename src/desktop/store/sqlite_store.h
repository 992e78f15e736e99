#pragma once

#include "desktop/store/database.h"

namespace velmorra {

/// The settings store in a folder's `prefs.db`. Each good start leaves a copy, `prefs.db.backup`; a damaged
/// file is set aside as `prefs.db.damaged-N` and the copy takes its place.
class SqliteStore final : public StoreBackend {
 public:
  /// Throws `StartupError` when the folder cannot hold a store.
  explicit SqliteStore(const std::filesystem::path& folder);

  PrefMap Load() override;
  std::optional<std::string> Commit(const Changes& changes, bool durable) override;

 private:
  void Open();
  void RestoreBackup();
  void WriteBackup();
  void Write(const Changes& changes, bool durable);

  std::filesystem::path file_;
  std::filesystem::path backup_;
  std::optional<Database> database_;
};

}  // namespace velmorra
