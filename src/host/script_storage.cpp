#include "host/script_storage.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "host/script_error.h"

namespace tarnholm {

namespace {

constexpr std::string_view kMemory = ":memory:";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS script_storage (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw ScriptError("script storage: " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// Binds `text` to parameter `index`; SQLite copies nothing, so `text` must outlive the step.
void bindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
  if (sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8) != SQLITE_OK) {
    fail(db, "bind");
  }
}

}  // namespace

// One connection and its two prepared statements.
class ScriptStorage::Database {
 public:
  explicit Database(const std::string& path) {
    if (path.empty()) {
      throw ScriptError("script storage: no data folder (neither XDG_DATA_HOME nor HOME is set); choose a file");
    }
    if (path != kMemory) createFolderFor(path);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a handle comes back even when opening fails
    if (opened != SQLITE_OK) fail(db, "cannot open " + path);
    sqlite3_busy_timeout(db, 5000);
    // The first statement reads the file: one that is no database fails here, untouched.
    if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, path);
    select_ = prepare("SELECT value FROM script_storage WHERE key = ?1");
    upsert_ = prepare(
        "INSERT INTO script_storage (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  }

  std::string get(std::string_view key) {
    sqlite3_stmt* statement = select_.get();
    const Reset reset{statement};
    bindText(db_.get(), statement, 1, key);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) return {};
    if (step != SQLITE_ROW) fail(db_.get(), "read");
    const auto* text = sqlite3_column_text(statement, 0);
    const int size = sqlite3_column_bytes(statement, 0);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
  }

  void set(std::string_view key, std::string_view text) {
    exec("BEGIN IMMEDIATE");
    try {
      sqlite3_stmt* statement = upsert_.get();
      const Reset reset{statement};
      bindText(db_.get(), statement, 1, key);
      bindText(db_.get(), statement, 2, text);
      if (sqlite3_step(statement) != SQLITE_DONE) fail(db_.get(), "write");
      exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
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

  static void createFolderFor(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw ScriptError("script storage: cannot make " + folder.string() + ": " + error.message());
  }

  void exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_.get(), sql);
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    Statement owned(statement);
    if (prepared != SQLITE_OK) fail(db_.get(), sql);
    return owned;
  }

  // Declared first: closed after the statements are finalised.
  std::unique_ptr<sqlite3, Close> db_;
  Statement select_;
  Statement upsert_;
};

ScriptStorage::ScriptStorage(std::string path) : path_(std::move(path)) {}

ScriptStorage::~ScriptStorage() = default;

ScriptStorage::Database& ScriptStorage::database() {
  if (!database_) database_ = std::make_unique<Database>(path_);
  return *database_;
}

std::string ScriptStorage::get(std::string_view key) { return database().get(key); }

void ScriptStorage::set(std::string_view key, std::string_view text) { database().set(key, text); }

void ScriptStorage::setFunction(std::string name, Function function) {
  published_.insert_or_assign(std::move(name), std::move(function));
}

void ScriptStorage::setRecord(std::string name, StorageRecord record) {
  setFunction(std::move(name), [record = std::move(record)] { return record; });
}

std::optional<StorageRecord> ScriptStorage::call(std::string_view name) const {
  auto it = published_.find(name);
  if (it == published_.end()) return std::nullopt;
  const Function function = it->second;  // the function may publish again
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
