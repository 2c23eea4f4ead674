#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "host/script_storage.h"
#include "scenarios/scenario_34_cadet/cadet_game.h"

namespace tarnholm {
namespace {

constexpr std::string_view kSave = "Encrypt ship state for future retrieval";
constexpr std::string_view kRestore = "Retrieve and decrypt ship state from storage";

// A storage file of the test's own, gone when the test ends; the process id keeps two runs of the
// tests at once (two builds on one machine) apart.
class CadetStorage : public testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("cadet_" + std::to_string(::getpid()) + "_" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
    std::filesystem::remove(path_);
  }
  void TearDown() override { std::filesystem::remove(path_); }

  /// A game on the test's storage: the fixture's helpers on a session that keeps the file.
  struct Game {
    explicit Game(const std::filesystem::path& path, std::uint64_t seed = 1)
        : session({.seed = seed, .storage_path = path.string()}),
          scenario(dynamic_cast<CadetPatrol&>(startOrThrow(session, CadetPatrol::kModule))) {}
    GameSession session;
    CadetPatrol& scenario;
    Entity player() const { return scenario.player; }
    /// Docks at home and opens the dispatch office.
    std::vector<std::string> dispatch() {
      const Entity p = player();
      scenario.grantDockingPermission(p);
      EXPECT_TRUE(session.dockAt(p, scenario.home_station));
      session.closeComms(p);
      EXPECT_TRUE(session.hail(p, scenario.home_station));
      for (const std::string_view caption :
           {"Dispatch office", "Visit the dispatch office", "Mission dispatch", "Check the dispatch office"}) {
        if (session.reply(p, caption)) break;
      }
      return session.replies(p);
    }
    std::string page() const {
      const CommsPage* open = session.commsPage(scenario.player);
      return open ? open->message : std::string();
    }
    bool choose(std::initializer_list<std::string_view> captions) {
      for (const std::string_view caption : captions) {
        if (!session.reply(scenario.player, caption)) return false;
      }
      return true;
    }
    /// Enters `key` (a word and three digits) on the key entry pages.
    void enterKey(const std::string& key) {
      const std::string word = key.substr(0, key.size() - 3);
      EXPECT_EQ(page(), "Select alphabetic prefix");
      EXPECT_TRUE(choose({word}));
      static constexpr std::string_view kOrdinals[] = {"First", "Second", "Third"};
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(session.reply(scenario.player, std::string(kOrdinals[i]) + " digit is " + key[word.size() + i]));
      }
    }
    /// A new save; its key.
    std::string saveNew() {
      dispatch();
      EXPECT_TRUE(choose({kSave}));
      const std::vector<std::string> options = session.replies(scenario.player);
      const std::string_view create = std::ranges::find(options, "Create a new encryption key") != options.end()
                                          ? "Create a new encryption key"
                                          : "Discard all encryption keys and create a new key";
      EXPECT_TRUE(choose({create}));
      std::smatch found;
      const std::string text = page();
      EXPECT_TRUE(std::regex_search(text, found, std::regex("new key ([A-Z]{3,8}[1-9][0-9]{2})$"))) << text;
      return found.size() > 1 ? found[1].str() : std::string();
    }
  };

  void write(std::initializer_list<std::pair<std::string, std::string>> entries) {
    ScriptStorage store(path_.string());
    for (const auto& [key, value] : entries) store.set(key, value);
  }
  std::string read(const std::string& key) {
    ScriptStorage store(path_.string());
    return store.get(key);
  }

  std::filesystem::path path_;
};

TEST_F(CadetStorage, SavedShipComesBackInTheNextGame) {
  std::string key;
  std::string name;
  {
    Game first(path_);
    first.scenario.fieldsOf(first.player()).level = 3;
    key = first.saveNew();
    name = first.player().getCallSign();
    EXPECT_EQ(first.session.gmButtons(), std::vector<std::string>{"+Spawn Ship(s)"}) << "no storage buttons mid-game";
  }
  Game second(path_, 2);
  ASSERT_TRUE(second.session.pressGM("Stored ships"));
  EXPECT_EQ(second.session.host().gm().messages().back(),
            "These are the ships encrypted in storage:\nKey:" + key + " Name:" + name + " Level:3");
  const Entity p = second.player();
  const double reputation = p.getReputationPoints().value_or(0);
  ASSERT_TRUE(CadetGame::offers(second.dispatch(), std::string(kRestore)));
  ASSERT_TRUE(second.choose({kRestore}));
  second.enterKey(key);
  EXPECT_EQ(second.page(), "Ship has been decrypted and restored");
  EXPECT_EQ(p.getCallSign(), name);
  EXPECT_EQ(CadetPatrol::fieldsOf(p).level, 3);
  EXPECT_EQ(p.getWeaponStorageMax("EMP"), 3);
  EXPECT_EQ(p.getLongRangeRadarRange() > 25000, false) << "level 4's sensors are not restored at 3";
  const double gained = p.getReputationPoints().value_or(0) - reputation;
  EXPECT_GE(gained, 5 + 3 + 3);
  EXPECT_LE(gained, 9 + 5 + 5);
}

TEST_F(CadetStorage, ShipSavedBeforeItsFirstPatrolIsStoredAtLevelZero) {
  write({{"1", "OAK123"}, {"Cadet-OAK123-name", "Pennant"}, {"Cadet-OAK123-level", "2"}});
  std::string key;
  {
    Game game(path_);
    const std::vector<std::string> replies = game.dispatch();
    EXPECT_TRUE(CadetGame::offers(replies, "Ready for our first patrol mission"));
    EXPECT_FALSE(CadetPatrol::fieldsOf(game.player()).level) << "a listed save leaves the start to the crew";
    key = game.saveNew();
    EXPECT_FALSE(key.starts_with("OAK")) << "a new key takes a word of no listed save";
  }
  EXPECT_EQ(read("Cadet-" + key + "-level"), "0");
}

TEST_F(CadetStorage, UnknownKeyChangesNothing) {
  write({{"1", "OAK123"}, {"Cadet-OAK123-name", "Pennant"}, {"Cadet-OAK123-level", "2"}});
  Game game(path_);
  const std::string before = game.player().getCallSign();
  ASSERT_TRUE(CadetGame::offers(game.dispatch(), std::string(kRestore)));
  ASSERT_TRUE(game.choose({kRestore}));
  game.enterKey("OAK124");
  EXPECT_EQ(game.page(), "No ship stored with encryption key OAK124");
  EXPECT_EQ(game.player().getCallSign(), before);
}

TEST_F(CadetStorage, LevelSixteenRestoresEverythingAndFiftyToFiftyEightPoints) {
  write({{"1", "OAK123"}, {"Cadet-OAK123-name", "Pennant"}, {"Cadet-OAK123-level", "16"}});
  Game game(path_);
  const Entity p = game.player();
  const double reputation = p.getReputationPoints().value_or(0);
  game.dispatch();
  ASSERT_TRUE(game.choose({kRestore}));
  game.enterKey("OAK123");
  const double gained = p.getReputationPoints().value_or(0) - reputation;
  EXPECT_GE(gained, 50);
  EXPECT_LE(gained, 58);
  EXPECT_TRUE(p.getCanHack());
  EXPECT_TRUE(p.getCanLaunchProbe());
  EXPECT_TRUE(p.hasJumpDrive());
  EXPECT_EQ(p.getWeaponStorageMax("Nuke"), 2);
  EXPECT_TRUE(game.scenario.home_station.get<cadet::StationFields>()->defensive_rotation);
}

TEST_F(CadetStorage, DiscardingFiveSavesLeavesTheNewOneInSlotOne) {
  {
    ScriptStorage store(path_.string());
    int slot = 1;
    for (const char* key : {"OAK101", "FERN102", "TIDE103", "WREN104", "RAVEN105"}) {
      store.set(std::to_string(slot++), key);
      store.set(std::string("Cadet-") + key + "-name", "Ship");
      store.set(std::string("Cadet-") + key + "-level", "1");
    }
  }
  std::string key;
  {
    Game game(path_);
    ASSERT_EQ(game.scenario.store_cadet.size(), 5u);
    key = game.saveNew();
    EXPECT_EQ(game.scenario.store_cadet.size(), 1u);
  }
  EXPECT_EQ(read("1"), key);
  EXPECT_EQ(read("2"), "");
  EXPECT_EQ(read("Cadet-OAK101-name"), "");
}

TEST_F(CadetStorage, DeleteStorageEmptiesTheSlotsAndDropsTheButtons) {
  write({{"1", "OAK123"}, {"Cadet-OAK123-name", "Pennant"}, {"Cadet-OAK123-level", "2"}});
  {
    Game game(path_);
    ASSERT_TRUE(game.session.pressGM("Delete storage"));
    EXPECT_EQ(game.session.host().gm().messages().back(), "Deleted these encrypted ships:\nOAK123");
    EXPECT_EQ(game.session.gmButtons(), std::vector<std::string>{"+Spawn Ship(s)"});
    EXPECT_FALSE(CadetGame::offers(game.dispatch(), std::string(kRestore)));
  }
  EXPECT_EQ(read("1"), "");
  EXPECT_EQ(read("Cadet-OAK123-name"), "");
}

// What the game's own storage reads: written into the running game's store and read again.
TEST(CadetStoredEntries, BadEntriesAreSkippedWithALine) {
  CadetGame game;
  ScriptStorage& store = game.host().storage();
  struct Case {
    std::string key;
    std::string name;
    std::string level;
  };
  const Case cases[] = {
      {"OAK123", "Pennant", ""},
      {"OAK123", "Pennant", "abc"},
      {"OAK123", "Pennant", "7.5"},
      {"OAK123", "Pennant", "-1"},
      {"OAK123", "Pennant", "17"},
      {"OAK123", "Pennant", " 7"},
      {"OAK123", "Pennant", "07"},
      {"OAK123", "Pennant", "0x10"},
      {"OAK123", "Pennant", "1e1"},
      {"OAK123", "Pennant", std::string(40, '9')},
      {"OAK123", "", "3"},
      {"OAK123", "Pen\nnant", "3"},
      {"OAK123", "Pen\x01nant", "3"},
      {"oak123", "Pennant", "3"},
      {"OAKS12", "Pennant", "3"},
      {"OAK1234", "Pennant", "3"},
      {"OA123", "Pennant", "3"},
      {"ABCDEFGHI123", "Pennant", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "/" + c.name + "/" + c.level);
    store.set("1", c.key);
    store.set("Cadet-" + c.key + "-name", c.name);
    store.set("Cadet-" + c.key + "-level", c.level);
    const std::size_t lines = game.session.log().size();
    EXPECT_TRUE(game->unStringStore().empty());
    ASSERT_EQ(game.session.log().size(), lines + 1);
    EXPECT_TRUE(game.session.log().back().find("saved ships: ") != std::string::npos) << game.session.log().back();
  }
  for (const char* level : {"0", "9", "16"}) {
    store.set("1", "OAK123");
    store.set("Cadet-OAK123-name", "Pennant");
    store.set("Cadet-OAK123-level", level);
    const auto saves = game->unStringStore();
    ASSERT_EQ(saves.size(), 1u) << level;
    EXPECT_EQ(saves.begin()->second.level, std::stoi(level));
  }
}

TEST(CadetStoredEntries, SlotWalkStopsAtAGapAndIsBounded) {
  CadetGame game;
  ScriptStorage& store = game.host().storage();
  store.set("1", "OAK123");
  store.set("Cadet-OAK123-name", "Pennant");
  store.set("Cadet-OAK123-level", "2");
  store.set("3", "FERN456");
  store.set("Cadet-FERN456-name", "Halyard");
  store.set("Cadet-FERN456-level", "4");
  EXPECT_EQ(game->unStringStore().size(), 1u) << "the save behind the gap is lost";
  for (int slot = 1; slot <= 200; ++slot) store.set(std::to_string(slot), "OAK123");
  EXPECT_EQ(game->unStringStore().size(), 1u);
  EXPECT_TRUE(game.session.logged("saved ships: stopped reading after 100 slots"));
  store.set("101", "");
  EXPECT_EQ(game->unStringStore().size(), 1u);
}

TEST_F(CadetStorage, RestoredCallSignIsEscapedInTheGmExport) {
  write({{"1", "OAK123"}, {"Cadet-OAK123-name", "Pe\"n\\nant"}, {"Cadet-OAK123-level", "0"}});
  Game game(path_);
  game.dispatch();
  ASSERT_TRUE(game.choose({kRestore}));
  game.enterKey("OAK123");
  EXPECT_EQ(game.player().getCallSign(), "Pe\"n\\nant");
  const std::string exported = game.scenario.getEntityExportString(game.player());
  EXPECT_EQ(exported.find("Pe\"n"), std::string::npos) << exported;
}

}  // namespace
}  // namespace tarnholm
