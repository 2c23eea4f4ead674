#include "host/script_storage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

#include "api/environment.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// A folder of its own for each test, made empty first and removed afterwards.
class ScriptStorageFile : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("tarnholm-" + std::to_string(getpid()) + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(ScriptStorageFile, TextOutlivesTheGame) {
  const std::string path = (folder / "storage.db").string();
  {
    TestHost host({.storage_path = path});
    Environment env(host);
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing is made before the first use
    EXPECT_EQ(env.getScriptStorage().get("Cadet_1"), "");
    env.getScriptStorage().set("Cadet_1", "first");
    env.getScriptStorage().set("Cadet_1", "Hawk;level=3");
    env.getScriptStorage().set("Cadet_2", "");
  }
  TestHost next({.storage_path = path});
  EXPECT_EQ(next.storage().get("Cadet_1"), "Hawk;level=3");
  EXPECT_EQ(next.storage().get("Cadet_2"), "");
  EXPECT_EQ(next.storage().get("Cadet_3"), "");
}

TEST_F(ScriptStorageFile, KeysAndValuesAreStoredLiterally) {
  const std::string path = (folder / "storage.db").string();
  const std::pair<std::string, std::string> entries[] = {
      {"plain", "value"},
      {"'; DROP TABLE script_storage; --", "x'); DELETE FROM script_storage; --"},
      {"\" OR \"1\"=\"1", "' OR '1'='1"},
      {"?1", "?2"},
      {"%s%n%d", "%s%n%d"},
      {"line\nbreak", "tab\there"},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"Über", "Grüße"},
  };
  {
    ScriptStorage storage(path);
    for (const auto& [key, value] : entries) storage.set(key, value);
  }
  ScriptStorage storage(path);
  for (const auto& [key, value] : entries) EXPECT_EQ(storage.get(key), value) << key;
  EXPECT_EQ(storage.get("nul"), "");
}

TEST(ScriptStorage, MemoryKeepsNothingBetweenGames) {
  {
    ScriptStorage storage(":memory:");
    storage.set("key", "value");
    EXPECT_EQ(storage.get("key"), "value");
  }
  ScriptStorage storage(":memory:");
  EXPECT_EQ(storage.get("key"), "");
}

// Opening `path` raises the error that names it and `reason`, and on a second try the same.
void expectOpenFails(const std::string& path, const std::string& reason,
                     ScriptStorage::MissingFolders folders = ScriptStorage::MissingFolders::refused) {
  ScriptStorage storage(path, folders);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      storage.set("key", "value");
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.what(), "script storage: " + path + ": cannot open: " + reason);
    }
  }
}

TEST_F(ScriptStorageFile, UnusableFileRaisesAnError) {
  std::filesystem::create_directories(folder / "a folder");
  expectOpenFails((folder / "a folder").string(), "unable to open database file");
  try {
    ScriptStorage("").get("key");
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "script storage: no data folder (neither XDG_DATA_HOME nor HOME is set); choose a file");
  }
}

TEST_F(ScriptStorageFile, EmptyKeysAndTextsAreTexts) {
  const std::string path = (folder / "storage.db").string();
  ScriptStorage storage(path);
  storage.set(std::string_view(), std::string_view());
  storage.set("blank", std::string_view());
  EXPECT_EQ(storage.get("blank"), "");
  storage.set("", "the empty key");
  EXPECT_EQ(storage.get(std::string_view()), "the empty key");
}

TEST_F(ScriptStorageFile, TheDefaultFilesFoldersAreMade) {
  const std::string path = (folder / "data" / "tarnholm" / "storage.db").string();
  ScriptStorage(path, ScriptStorage::MissingFolders::made).set("key", "value");
  EXPECT_EQ(ScriptStorage(path).get("key"), "value");
}

TEST_F(ScriptStorageFile, ANamedFilesFolderMustBeThere) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "plain file") << "not a folder";
  for (const std::filesystem::path& missing : {folder / "missing", folder / "missing" / "deeper", folder / "plain file"}) {
    expectOpenFails((missing / "storage.db").string(), "there is no folder " + missing.string());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(ScriptStorageFile, FailedOpenLeavesNoFolderItMade) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "plain file") << "not a folder";
  const std::string path = (folder / "plain file" / "a" / "b" / "storage.db").string();
  expectOpenFails(path, "cannot make " + (folder / "plain file" / "a" / "b").string() + ": Not a directory",
                  ScriptStorage::MissingFolders::made);

  // The folders are made, then SQLite cannot make a file of so long a name: they go again.
  const std::string too_long = (folder / "a" / "b" / std::string(300, 'n')).string();
  expectOpenFails(too_long, "unable to open database file", ScriptStorage::MissingFolders::made);
  EXPECT_FALSE(std::filesystem::exists(folder / "a"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(ScriptStorageFile, NamesBeginningFileAreFileNames) {
  std::filesystem::create_directories(folder);
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  {
    ScriptStorage storage("file:stats.db?mode=memory");
    storage.set("key", "kept");
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "file:stats.db?mode=memory"));
  EXPECT_EQ(ScriptStorage("file:stats.db?mode=memory").get("key"), "kept");
  std::filesystem::current_path(here);
}

// The whole file, byte for byte.
std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Makes the database file `path` with the statements `sql`, as another program would.
void makeDatabase(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(ScriptStorageFile, AnotherProgramsDatabaseIsRefusedUntouched) {
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "theirs.db").string();
  makeDatabase(path, "CREATE TABLE crew (name TEXT)");
  const std::string before = fileBytes(path);
  expectOpenFails(path, "it holds another program's database");
  EXPECT_EQ(fileBytes(path), before);

  std::ofstream(folder / "notes.txt") << "Some notes that are no database at all, but long enough to be read.";
  expectOpenFails((folder / "notes.txt").string(), "file is not a database");

  // Ours, and an unmarked file that holds only our table (ours from before the mark), open.
  const std::string ours = (folder / "ours.db").string();
  ScriptStorage(ours).set("key", "value");
  EXPECT_EQ(ScriptStorage(ours).get("key"), "value");
}

// A refusal stands: once the file could not be opened, no later use reports success, even when
// the file that stood in the way is gone.
TEST_F(ScriptStorageFile, AFailedOpenFailsEveryUseAfterIt) {
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "theirs.db").string();
  makeDatabase(path, "CREATE TABLE crew (name TEXT)");
  ScriptStorage storage(path);
  const std::string refusal = "script storage: " + path + ": cannot open: it holds another program's database";
  try {
    storage.open();
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.what(), refusal);
  }
  std::filesystem::remove(path);
  const std::pair<std::string_view, std::function<void()>> uses[] = {
      {"open", [&] { storage.open(); }},
      {"set", [&] { storage.set("key", "value"); }},
      {"get", [&] { (void)storage.get("key"); }},
  };
  for (const auto& [name, use] : uses) {
    try {
      use();
      ADD_FAILURE() << name << ": no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.what(), refusal) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ScriptStorageFile, ATableOfAnotherShapeIsRefusedBeforeAnythingIsWritten) {
  std::filesystem::create_directories(folder);
  const std::string marked = "PRAGMA application_id = " + std::to_string(0x54726e68) + "; ";
  const std::string tables[] = {
      "CREATE TABLE script_storage (key TEXT, value TEXT)",
      "CREATE TABLE script_storage (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, saved INTEGER)",
      "CREATE TABLE script_storage (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)",
      "CREATE TABLE script_storage (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
      marked + "CREATE TABLE script_storage (key TEXT PRIMARY KEY NOT NULL)",
      "CREATE TABLE kept (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL); "
      "CREATE VIEW script_storage AS SELECT key, value FROM kept",
  };
  int n = 0;
  for (const std::string& sql : tables) {
    SCOPED_TRACE(sql);
    const std::string path = (folder / ("shape" + std::to_string(++n) + ".db")).string();
    makeDatabase(path, sql);
    const std::string before = fileBytes(path);
    // The view's file holds another table of its own.
    expectOpenFails(path, sql.find("VIEW") != std::string::npos ? "it holds another program's database"
                                                                 : "its script_storage table has another shape");
    EXPECT_EQ(fileBytes(path), before);
  }
  // The shape that this storage makes opens, marked or not.
  for (const std::string& mark : {std::string(), marked}) {
    const std::string path = (folder / ("ours" + std::to_string(++n) + ".db")).string();
    makeDatabase(path, mark + "CREATE TABLE script_storage (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    ScriptStorage(path).set("key", "value");
    EXPECT_EQ(ScriptStorage(path).get("key"), "value");
  }
}

TEST_F(ScriptStorageFile, ADatabaseWithDamagedPagesIsRefusedUntouched) {
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "damaged.db").string();
  // Ours from before the mark, with enough rows for several pages of 1024 bytes.
  std::string sql =
      "PRAGMA page_size = 1024; "
      "CREATE TABLE script_storage (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
  for (int i = 0; i < 40; ++i) {
    sql += " INSERT INTO script_storage VALUES ('key " + std::to_string(i) + "', '" + std::string(200, 'v') + "');";
  }
  makeDatabase(path, sql);
  std::string damaged = fileBytes(path);
  ASSERT_GE(damaged.size(), 4U * 1024);
  // The header and the schema on page 1 stay sound; the third page is overwritten.
  for (std::size_t i = 2 * 1024; i < 3 * 1024; ++i) damaged[i] = static_cast<char>(0xA5);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;

  expectOpenFails(path, "it is damaged: *** in database main ***; Page 3: btreeInitPage() returns error code 11");
  EXPECT_EQ(fileBytes(path), damaged);
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(ScriptStorage, PublishedFunctionsAreCalledByExactName) {
  ScriptStorage storage(":memory:");
  int calls = 0;
  storage.setFunction("gatherStats", [&] { return StorageRecord().set("calls", ++calls); });
  storage.setRecord("stats", StorageRecord().set("laps", 3));
  storage.set("text", "only text");

  EXPECT_EQ(storage.call("gatherStats")->toJson(), "{\"calls\":1}");
  EXPECT_EQ(storage.call("gatherStats")->toJson(), "{\"calls\":2}");
  EXPECT_EQ(storage.call("stats")->toJson(), "{\"laps\":3}");
  EXPECT_FALSE(storage.call("gatherstats").has_value());
  EXPECT_FALSE(storage.call("text").has_value());
  EXPECT_EQ(storage.published(), (std::vector<std::string>{"gatherStats", "stats"}));

  storage.setRecord("gatherStats", StorageRecord("replaced"));
  EXPECT_EQ(storage.call("gatherStats")->toJson(), "\"replaced\"");
  EXPECT_EQ(calls, 2);
}

TEST(ScriptStorage, FunctionsThatChangeTheGameRunOnlyWhenAllowed) {
  ScriptStorage storage(":memory:");
  int ships = 0;
  storage.setFunction("createShip", [&] { return StorageRecord(++ships); }, ScriptStorage::FunctionKind::changes_game);
  storage.setFunction("count", [&] { return StorageRecord(ships); });
  storage.setRecord("stats", StorageRecord(1));

  EXPECT_EQ(storage.kindOf("createShip"), ScriptStorage::FunctionKind::changes_game);
  EXPECT_EQ(storage.kindOf("count"), ScriptStorage::FunctionKind::reads);
  EXPECT_EQ(storage.kindOf("stats"), ScriptStorage::FunctionKind::reads);
  EXPECT_FALSE(storage.kindOf("createship").has_value());

  EXPECT_FALSE(storage.call("createShip").has_value());
  EXPECT_EQ(ships, 0);
  EXPECT_EQ(storage.call("createShip", true)->toJson(), "1");
  EXPECT_EQ(storage.call("createShip", true)->toJson(), "2");
  EXPECT_EQ(storage.call("count")->toJson(), "2");
  EXPECT_EQ(storage.call("count", true)->toJson(), "2");
}

TEST(ScriptStorage, DefaultPathUnderTheUsersDataFolder) {
  const struct {
    const char* xdg;
    const char* home;
    std::string path;
  } cases[] = {
      {"/data", "/home/crew", "/data/tarnholm/storage.db"},
      {nullptr, "/home/crew", "/home/crew/.local/share/tarnholm/storage.db"},
      {"", "/home/crew", "/home/crew/.local/share/tarnholm/storage.db"},
      {"relative/data", "/home/crew", "/home/crew/.local/share/tarnholm/storage.db"},
      {"/data", nullptr, "/data/tarnholm/storage.db"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(defaultStoragePath(c.xdg, c.home), c.path) << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
  }
}

}  // namespace
}  // namespace tarnholm
