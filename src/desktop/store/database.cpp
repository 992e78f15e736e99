/*
 * Wraps one SQLite connection. Run prepares a statement, binds its values, steps it to the end and
 * returns copied rows, so nothing it gives back depends on the statement. Failures go through
 * Check, which throws and tells damaged content from other trouble; RollBack alone stays silent,
 * so that it can be used while an error is handled.
 */
#include "desktop/store/database.h"

#include <sqlite3.h>

#include "desktop/system/handles.h"

namespace velmorra {
namespace {

int Bind(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC makes SQLite keep the pointer without copying the text. That holds because Run
  // finalizes the statement before its caller's values go away.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

PrefValue Column(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) {
    return static_cast<int64_t>(sqlite3_column_int64(statement, index));
  }
  // The text is asked for before its length, since the conversion can change the length. A real
  // 1.5 comes back as "1.5", and NULL, which has no text, as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)))
              : std::string();
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that it gets closed and Check can read its message.
  connection_.reset(connection);
  Check(result);
  // SQLite falls back to reading only when it may not write, and reports no error for it. Found
  // here, this does not surface later at the first write.
  if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError("the file is read-only", false);
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<PrefValue> values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement on every way out, a throw from Check included.
  const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
  // Parameters count from 1, while the columns below count from 0.
  for (int index = 1; const PrefValue& value : values) Check(Bind(statement, index++, value));

  std::vector<Row> rows;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
    Check(result);
    Row& row = rows.emplace_back();
    for (int index = 0; index < sqlite3_column_count(statement); ++index)
      row.push_back(Column(statement, index));
  }
  return rows;
}

void Database::RollBack() noexcept {
  // Autocommit is off only inside a transaction. Some errors make SQLite roll back by itself, and
  // a second ROLLBACK would then fail.
  if (!sqlite3_get_autocommit(connection_.get())) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Database::TidyOnClose() {
  Check(sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW) return;
  // Our statements are fixed, so a plain error means that the file lacks a table or a column.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // A busy or full disk error, for example, arrives with `damaged` false, so a caller does not
  // take a sound file for a broken one.
  throw DatabaseError(sqlite3_errmsg(connection_.get()), damaged);
}

}  // namespace velmorra
