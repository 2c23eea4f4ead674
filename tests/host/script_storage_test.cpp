#include "host/script_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "api/environment.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// A folder of its own for each test, removed afterwards.
class ScriptStorageFile : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("tarnholm-" + std::to_string(getpid()) + "-" + test->name());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(ScriptStorageFile, TextOutlivesTheGame) {
  const std::string path = (folder / "data" / "storage.db").string();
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

TEST_F(ScriptStorageFile, UnusableFileRaisesAnError) {
  std::filesystem::create_directories(folder / "a folder");
  const std::string path = (folder / "a folder").string();
  ScriptStorage storage(path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      storage.set("key", "value");
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.what(), "script storage: cannot open " + path + ": unable to open database file");
    }
  }
  try {
    ScriptStorage("").get("key");
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "script storage: no data folder (neither XDG_DATA_HOME nor HOME is set); choose a file");
  }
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
