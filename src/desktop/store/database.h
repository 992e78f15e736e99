#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/platform/prefs.h"

struct sqlite3;

namespace velmorra {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

  /// The file's content is at fault, and not the disk, the rights or another program.
  bool damaged;
};

/// An open SQLite file. Every operation throws `DatabaseError`.
class Database {
 public:
  using Row = std::vector<PrefValue>;

  /// Creates the file if there is none.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement with a value for each "?". Whatever is not an integer comes back as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<PrefValue> values = {});
  /// Undoes the open transaction, if there is one.
  void RollBack() noexcept;
  /// Until this is called, closing leaves the file and its log exactly as they were found.
  void TidyOnClose();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Check(int result) const;

  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace velmorra
