#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/storage_record.h"

namespace tarnholm {

/// Script storage: text values kept between games in an SQLite database file, and functions and
/// records that scenarios publish for outside callers, kept in memory for this game only. Nothing
/// stored here is ever run as code: callers name a function exactly.
class ScriptStorage {
 public:
  using Function = std::function<StorageRecord()>;

  /// Whether a missing folder of the file is made, or refused: a named file's folder must be there
  /// (a mistyped folder is not made), the default file's are made.
  enum class MissingFolders { refused, made };

  /// `path` names the database file, taken as a plain file name; ":memory:" keeps nothing beyond
  /// this object. The file is opened or made on first use, so a game that never touches storage
  /// leaves no file behind, and a use that cannot open it leaves nothing it made. A database that
  /// another program made is refused and left as it is. Once opening has failed, every use fails
  /// with that error: nothing is stored anywhere it did not say.
  explicit ScriptStorage(std::string path, MissingFolders folders = MissingFolders::refused);
  ~ScriptStorage();
  ScriptStorage(const ScriptStorage&) = delete;
  ScriptStorage& operator=(const ScriptStorage&) = delete;

  /// The text stored under `key`; the empty text when none is. Raises a ScriptError that names the
  /// file and the reason when the database cannot be opened or read.
  std::string get(std::string_view key);
  /// Stores `text` under `key`, replacing what was there, in a transaction of its own. Raises a
  /// ScriptError, and keeps the old text, when the database cannot be written.
  void set(std::string_view key, std::string_view text);

  /// What a published function does to the game: only reads it, or changes it (makes ships,
  /// moves the plot on). Outside callers run the second kind only when told they may.
  enum class FunctionKind { reads, changes_game };

  /// Publishes a function under `name`, replacing any function or record of that name.
  void setFunction(std::string name, Function function, FunctionKind kind = FunctionKind::reads);
  /// Publishes a record under `name`, replacing any function or record of that name.
  void setRecord(std::string name, StorageRecord record);
  /// The kind of the function published under exactly `name` (a record reads); nothing when none.
  std::optional<FunctionKind> kindOf(std::string_view name) const;
  /// The result of the function, or the record, published under exactly `name`; nothing when none,
  /// and nothing, without a call, for a function that changes the game unless `allow_changes`.
  std::optional<StorageRecord> call(std::string_view name, bool allow_changes = false) const;
  /// The names published, in name order.
  std::vector<std::string> published() const;

  /// Opens (or makes) the database now rather than on first use. Raises a ScriptError naming the
  /// path and the reason when the file cannot be opened, is no database or lies in no folder;
  /// nothing is overwritten.
  void open() { database(); }

  const std::string& path() const { return path_; }

 private:
  class Database;
  Database& database();

  std::string path_;
  MissingFolders folders_;
  std::unique_ptr<Database> database_;
  std::optional<std::string> open_error_;
  struct Published {
    Function function;
    FunctionKind kind;
  };
  std::map<std::string, Published, std::less<>> published_;
};

/// Where script storage lives unless told otherwise: "tarnholm/storage.db" under
/// `xdg_data_home` when that is an absolute path, else under `home` + "/.local/share"; the empty
/// text when neither is given. Arguments are the values of XDG_DATA_HOME and HOME, or null.
std::string defaultStoragePath(const char* xdg_data_home, const char* home);
/// The same, from this process's environment.
std::string defaultStoragePath();

}  // namespace tarnholm
