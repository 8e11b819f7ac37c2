#include "platform/sqlite/sqlite_db.h"

#include <sqlite3.h>

namespace dorva::sqlite {

std::string QuotedName(std::string_view name) {
  std::string q = "\"";
  for (char c : name) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

Database::~Database() {
  if (db_) sqlite3_close_v2(db_);
}

Status Database::Open(const std::filesystem::path& file, bool create) {
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) return Failure();
  sqlite3_busy_timeout(db_, 2000);
  return Success();
}

Status Database::OpenReadOnly(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return Failure();
  sqlite3_busy_timeout(db_, 2000);
  return Success();
}

Status Database::Exec(const std::string& sql) {
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return Failure();
  return Success();
}

Error Database::Failure() const {
  return Error{kDatabaseError, db_ ? sqlite3_errmsg(db_) : "the database cannot be opened"};
}

Statement::Statement(Database& db, const std::string& sql) : db_(db) {
  if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
}

Statement::~Statement() {
  if (st_) sqlite3_finalize(st_);
}

Status Statement::Bind(int index, const Value& v) {
  int rc = SQLITE_OK;
  switch (v.kind) {
    case Value::kNull: rc = sqlite3_bind_null(st_, index); break;
    case Value::kText:
      rc = sqlite3_bind_text(st_, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
      break;
    case Value::kInteger: rc = sqlite3_bind_int64(st_, index, v.integer); break;
    case Value::kReal: rc = sqlite3_bind_double(st_, index, v.real); break;
  }
  if (rc != SQLITE_OK) return db_.Failure();
  return Success();
}

Status Statement::StepDone() {
  if (sqlite3_step(st_) != SQLITE_DONE) return db_.Failure();
  return Success();
}

Result<bool> Statement::Next() {
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return db_.Failure();
}

void Statement::Reset() {
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(st_, column) == SQLITE_NULL; }
double Statement::Real(int column) const { return sqlite3_column_double(st_, column); }
std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(st_, column); }
std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st_, column))) : std::string();
}

Value Statement::Column(int column) const {
  switch (sqlite3_column_type(st_, column)) {
    case SQLITE_INTEGER: return Value::Integer(Integer(column));
    case SQLITE_FLOAT: return Value::Real(Real(column));
    case SQLITE_NULL: return Value{};
    default: return Value::Text(Text(column));
  }
}

}  // namespace dorva::sqlite
