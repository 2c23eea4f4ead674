#include "host/script_storage.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/script_error.h"

namespace tarnholm {

namespace {

constexpr std::string_view kMemory = ":memory:";
// Marks a database file as script storage of ours ("Trnh"), so that no other program's file is
// taken for one.
constexpr int kApplicationId = 0x54726e68;

// A file name that SQLite takes as it stands: a relative name gets "./" before it, so that one
// beginning "file:" is no URI.
std::string plainFileName(const std::string& path) {
  if (path == kMemory || std::filesystem::path(path).is_absolute()) return path;
  return "./" + path;
}

// The folders that opening `path` makes, and the file itself when it was not there: undone when
// the opening fails, so that a failed open leaves nothing behind.
class MadeByOpening {
 public:
  explicit MadeByOpening(const std::string& path) : file_(path) {
    std::error_code error;
    file_existed_ = std::filesystem::exists(file_, error);
    // Up to the first folder that is there, or that cannot be told to be missing.
    for (std::filesystem::path folder = file_.parent_path(); !folder.empty(); folder = folder.parent_path()) {
      if (std::filesystem::exists(folder, error) || error) break;
      folders_.push_back(folder);
    }
  }

  /// Makes the missing folders; the error's text when that fails.
  std::optional<std::string> makeFolders() {
    std::error_code error;
    if (!folders_.empty()) std::filesystem::create_directories(folders_.front(), error);
    if (!error) return std::nullopt;
    return "cannot make " + folders_.front().string() + ": " + error.message();
  }

  /// Removes the file when opening made it, then the folders it made, deepest first.
  void undo() const {
    std::error_code error;
    if (!file_existed_) {
      for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(file_.string() + suffix, error);
      }
    }
    for (const std::filesystem::path& folder : folders_) std::filesystem::remove(folder, error);
  }

 private:
  std::filesystem::path file_;
  bool file_existed_ = false;
  std::vector<std::filesystem::path> folders_;  // deepest first
};

}  // namespace

// One connection and its two prepared statements. Every error names the file and the reason.
class ScriptStorage::Database {
 public:
  Database(const std::string& path, MissingFolders folders) : path_(path) {
    if (path.empty()) {
      throw ScriptError("script storage: no data folder (neither XDG_DATA_HOME nor HOME is set); choose a file");
    }
    if (path == kMemory) {
      open();
      return;
    }
    if (folders == MissingFolders::refused) checkFolder();
    MadeByOpening made(path);
    try {
      if (const auto error = made.makeFolders()) fail("cannot open", *error);
      open();
    } catch (...) {
      select_.reset();
      upsert_.reset();
      db_.reset();
      made.undo();
      throw;
    }
  }

  std::string get(std::string_view key) {
    sqlite3_stmt* statement = select_.get();
    const Reset reset{statement};
    bindText(statement, 1, key, "cannot read");
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) return {};
    if (step != SQLITE_ROW) failSqlite("cannot read");
    return columnText(statement, 0);
  }

  void set(std::string_view key, std::string_view text) {
    transaction("cannot write", [&] {
      sqlite3_stmt* statement = upsert_.get();
      const Reset reset{statement};
      bindText(statement, 1, key, "cannot write");
      bindText(statement, 2, text, "cannot write");
      if (sqlite3_step(statement) != SQLITE_DONE) failSqlite("cannot write");
    });
  }

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  // Leaves a statement ready for its next use, whatever happened to this one.
  struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
  };

  [[noreturn]] void fail(std::string_view what, std::string_view reason) const {
    throw ScriptError("script storage: " + path_ + ": " + std::string(what) + ": " + std::string(reason));
  }
  [[noreturn]] void failSqlite(std::string_view what) const {
    fail(what, db_ ? sqlite3_errmsg(db_.get()) : "out of memory");
  }

  // A named file's folder must be there.
  void checkFolder() const {
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) return;
    std::error_code error;
    const bool is_folder = std::filesystem::is_directory(folder, error);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
      fail("cannot open", error.message());
    }
    if (!is_folder) fail("cannot open", "there is no folder " + folder.string());
  }

  // Opens the file and makes it ours: a new or empty database gets the table and the mark; one
  // that another program made, one whose table has another shape and a damaged one are refused
  // before anything is written, so that they stay byte for byte as they were.
  void open() {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(plainFileName(path_).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a handle comes back even when opening fails
    if (opened != SQLITE_OK) failSqlite("cannot open");
    sqlite3_busy_timeout(db, 5000);
    if (std::string check = firstText("PRAGMA quick_check"); check != "ok") {
      // One line: the check puts each finding on a line of its own.
      for (std::size_t at; (at = check.find('\n')) != std::string::npos;) check.replace(at, 1, "; ");
      fail("cannot open", "it is damaged: " + check);
    }
    const int mark = count("PRAGMA application_id");
    // Unmarked and holding nothing but our table: a new file, or ours from before the mark.
    if (mark != kApplicationId &&
        (mark != 0 || count("SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'script_storage'") != 0)) {
      fail("cannot open", "it holds another program's database");
    }
    if (count("SELECT count(*) FROM sqlite_master WHERE name = 'script_storage'") != 0 && !tableHasOurShape()) {
      fail("cannot open", "its script_storage table has another shape");
    }
    if (mark != kApplicationId) {
      transaction("cannot open", [&] {
        exec("CREATE TABLE IF NOT EXISTS script_storage (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
             "cannot open");
        exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str(), "cannot open");
      });
    }
    select_ = prepare("SELECT value FROM script_storage WHERE key = ?1");
    upsert_ = prepare(
        "INSERT INTO script_storage (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  }

  // Whether `script_storage` has the two columns that the table made above has, and nothing more.
  bool tableHasOurShape() {
    struct Column {
      std::string_view name;
      bool primary_key;
    };
    constexpr Column kColumns[] = {{"key", true}, {"value", false}};
    const Statement columns = prepare("PRAGMA table_info(script_storage)");
    std::size_t seen = 0;
    for (int step; (step = sqlite3_step(columns.get())) != SQLITE_DONE; ++seen) {
      if (step != SQLITE_ROW) failSqlite("cannot open");
      if (seen == std::size(kColumns)) return false;
      const Column& expected = kColumns[seen];
      const bool not_null = sqlite3_column_int(columns.get(), 3) != 0;
      const bool primary_key = sqlite3_column_int(columns.get(), 5) != 0;
      if (columnText(columns.get(), 1) != expected.name || columnText(columns.get(), 2) != "TEXT" || !not_null ||
          primary_key != expected.primary_key) {
        return false;
      }
    }
    return seen == std::size(kColumns);
  }

  // Binds `text` to parameter `index`, the empty text as a text, never as NULL. SQLite copies
  // nothing, so `text` must outlive the step.
  void bindText(sqlite3_stmt* statement, int index, std::string_view text, std::string_view what) const {
    const char* data = text.data() ? text.data() : "";
    if (sqlite3_bind_text64(statement, index, data, text.size(), nullptr, SQLITE_UTF8) != SQLITE_OK) failSqlite(what);
  }

  template <class F>
  void transaction(std::string_view what, F&& body) {
    exec("BEGIN IMMEDIATE", what);
    try {
      body();
      exec("COMMIT", what);
    } catch (...) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void exec(const char* sql, std::string_view what) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) failSqlite(what);
  }

  // The whole number in the first column of the statement's first row.
  int count(const char* sql) {
    const Statement statement = prepare(sql);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) failSqlite("cannot open");
    return sqlite3_column_int(statement.get(), 0);
  }

  // The text in the first column of the statement's first row.
  std::string firstText(const char* sql) {
    const Statement statement = prepare(sql);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) failSqlite("cannot open");
    return columnText(statement.get(), 0);
  }

  static std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    Statement owned(statement);
    if (prepared != SQLITE_OK) failSqlite("cannot open");
    return owned;
  }

  std::string path_;
  // Before the statements: closed after they are finalised.
  std::unique_ptr<sqlite3, Close> db_;
  Statement select_;
  Statement upsert_;
};

ScriptStorage::ScriptStorage(std::string path, MissingFolders folders) : path_(std::move(path)), folders_(folders) {}

ScriptStorage::~ScriptStorage() = default;

ScriptStorage::Database& ScriptStorage::database() {
  if (database_) return *database_;
  if (open_error_) throw ScriptError(*open_error_);
  try {
    database_ = std::make_unique<Database>(path_, folders_);
  } catch (const ScriptError& e) {
    open_error_ = e.what();
    throw;
  }
  return *database_;
}

std::string ScriptStorage::get(std::string_view key) { return database().get(key); }

void ScriptStorage::set(std::string_view key, std::string_view text) { database().set(key, text); }

void ScriptStorage::setFunction(std::string name, Function function, FunctionKind kind) {
  published_.insert_or_assign(std::move(name), Published{std::move(function), kind});
}

void ScriptStorage::setRecord(std::string name, StorageRecord record) {
  setFunction(std::move(name), [record = std::move(record)] { return record; });
}

std::optional<ScriptStorage::FunctionKind> ScriptStorage::kindOf(std::string_view name) const {
  const auto it = published_.find(name);
  if (it == published_.end()) return std::nullopt;
  return it->second.kind;
}

std::optional<StorageRecord> ScriptStorage::call(std::string_view name, bool allow_changes) const {
  auto it = published_.find(name);
  if (it == published_.end()) return std::nullopt;
  if (it->second.kind == FunctionKind::changes_game && !allow_changes) return std::nullopt;
  const Function function = it->second.function;  // the function may publish again
  return function();
}

std::vector<std::string> ScriptStorage::published() const {
  std::vector<std::string> names;
  for (const auto& [name, function] : published_) names.push_back(name);
  return names;
}

std::string defaultStoragePath(const char* xdg_data_home, const char* home) {
  std::filesystem::path base;
  if (xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute()) {
    base = xdg_data_home;
  } else if (home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return (base / "tarnholm" / "storage.db").string();
}

std::string defaultStoragePath() { return defaultStoragePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace tarnholm
