#pragma once
// Our layer over SQLite 3 for the program's databases: a database opened
// by path, statements whose values only ever come in as bound parameters,
// and transactions that roll back when their body fails.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dorva::sqlite {

// The error code every database failure carries.
inline constexpr int kDatabaseError = 3044;

// One value bound to or read from a statement.
struct Value {
  enum Kind { kNull, kText, kInteger, kReal } kind = kNull;
  std::string text;  // UTF-8
  std::int64_t integer = 0;
  double real = 0;

  static Value Real(double v) {
    Value x;
    x.kind = kReal;
    x.real = v;
    return x;
  }
  static Value Integer(std::int64_t v) {
    Value x;
    x.kind = kInteger;
    x.integer = v;
    return x;
  }
  static Value Text(std::string v) {
    Value x;
    x.kind = kText;
    x.text = std::move(v);
    return x;
  }
};

// A name quoted for SQL ("a""b"); names only, never values.
std::string QuotedName(std::string_view name);

// One open database, closed when it goes.
class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Read-write; `create` makes a missing file. A locked database is waited
  // for a short while before the statement fails.
  Status Open(const std::filesystem::path& file, bool create);
  // Read-only: nothing done through it can change the file.
  Status OpenReadOnly(const std::filesystem::path& file);
  Status Exec(const std::string& sql);
  // The last failure as an error naming SQLite's reason.
  Error Failure() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return st_ != nullptr; }
  // Parameters count from 1.
  Status Bind(int index, const Value& v);
  // Runs a statement that returns no rows.
  Status StepDone();
  // The next row: true with a row, false at the end.
  Result<bool> Next();
  // Back to the start with the same statement, bindings cleared.
  void Reset();

  // Columns of the current row, from 0.
  bool IsNull(int column) const;
  double Real(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  // The column's value with the kind SQLite stored it as.
  Value Column(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* st_ = nullptr;
};

// Runs body inside one transaction; rolls back when it fails.
template <typename Body>
Status InTransaction(Database& db, Body&& body) {
  if (Status s = db.Exec("BEGIN IMMEDIATE"); !s) return s;
  Status result = body();
  if (!result) {
    db.Exec("ROLLBACK");
    return result;
  }
  if (Status s = db.Exec("COMMIT"); !s) {
    db.Exec("ROLLBACK");
    return s;
  }
  return Success();
}

}  // namespace dorva::sqlite
