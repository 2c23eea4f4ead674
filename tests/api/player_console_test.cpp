#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/host.h"
#include "host/log_colour.h"
#include "host/script_error.h"
#include "host/ship_log_book.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class PlayerConsole : public testing::Test {
 protected:
  std::vector<std::string> captionsOn(std::string_view position) const {
    std::vector<std::string> captions;
    if (const auto* widgets = ship.get<ConsoleWidgets>()) {
      for (const ConsoleWidget& w : widgets->shownOn(position)) captions.push_back(w.caption);
    }
    return captions;
  }
  std::size_t itemCount() const {
    const auto* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->items.size() : 0;
  }
  const ConsoleWidget* item(std::string_view key) const {
    const auto* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
  Entity ship = env.PlayerSpaceship();
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(PlayerConsole, AddingUnderAKeyInUseChangesThatItem) {
  struct Case {
    const char* name;
    std::function<void(Entity)> first;
    std::function<void(Entity)> second;
    ConsoleWidget::Kind kind;
    std::string_view caption;
    std::string_view position;
  };
  const Case cases[] = {
      {"new caption", [](Entity s) { s.addCustomButton("Relay", "b", "Go", [] {}); },
       [](Entity s) { s.addCustomButton("Relay", "b", "Stop", [] {}); }, ConsoleWidget::Kind::Button, "Stop", "Relay"},
      {"other console", [](Entity s) { s.addCustomInfo("Science", "t", "T-10"); },
       [](Entity s) { s.addCustomInfo("Operations", "t", "T-9"); }, ConsoleWidget::Kind::Info, "T-9", "Operations"},
      {"other kind", [](Entity s) { s.addCustomButton("Helms", "k", "Go", [] {}); },
       [](Entity s) { s.addCustomMessage("Weapons", "k", "Gone"); }, ConsoleWidget::Kind::Message, "Gone", "Weapons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ship.remove<ConsoleWidgets>();
    c.first(ship);
    c.second(ship);
    ASSERT_EQ(itemCount(), 1U);
    const ConsoleWidget& w = ship.get<ConsoleWidgets>()->items.front();
    EXPECT_EQ(w.kind, c.kind);
    EXPECT_EQ(w.caption, c.caption);
    EXPECT_EQ(w.position, c.position);
  }
}

TEST_F(PlayerConsole, ConsolesListItemsByOrderThenByCreation) {
  ship.addCustomInfo("Helms", "a", "A").addCustomInfo("Helms", "b", "B", 1);
  EXPECT_EQ(captionsOn("Helms"), (std::vector<std::string>{"A", "B"}));
  ship.addCustomInfo("Helms", "a", "A", 2);
  EXPECT_EQ(captionsOn("Helms"), (std::vector<std::string>{"B", "A"}));

  // An item changed in place keeps its place among equal orders; other consoles list their own.
  ship.addCustomInfo("Helms", "c", "C", 1).addCustomInfo("Helms", "b", "B2", 1).addCustomInfo("Weapons", "w", "W");
  EXPECT_EQ(captionsOn("Helms"), (std::vector<std::string>{"B2", "C", "A"}));
  EXPECT_EQ(captionsOn("Weapons"), (std::vector<std::string>{"W"}));

  // Both names of the single pilot console show the same items.
  ship.addCustomInfo("SinglePilot", "s", "S");
  EXPECT_EQ(captionsOn("Single"), (std::vector<std::string>{"S"}));
}

TEST_F(PlayerConsole, RemoveCustomRemovesAnyKindAndIgnoresUnknownKeys) {
  ship.addCustomButton("Relay", "b", "Go", count).addCustomInfo("Science", "i", "Info");
  ship.addCustomMessage("Engineering", "m", "Still shown");
  EXPECT_EQ(ship.removeCustom("m"), ship);
  EXPECT_EQ(item("m"), nullptr);
  ship.removeCustom("m").removeCustom("never used");
  EXPECT_EQ(itemCount(), 2U);
  ship.removeCustom("b").removeCustom("i");
  EXPECT_EQ(itemCount(), 0U);
  EXPECT_FALSE(host.pressCustomButton(ship, "b"));
}

TEST_F(PlayerConsole, PressingAButtonCallsItOnce) {
  ship.addCustomButton("Relay", "b", "Go", count).addCustomInfo("Relay", "i", "Info");
  ship.addCustomMessageWithCallback("Relay", "m", "Hello", count);
  EXPECT_TRUE(host.pressCustomButton(ship, "b"));
  EXPECT_EQ(calls, 1);
  // Only buttons can be pressed; the button stays.
  EXPECT_FALSE(host.pressCustomButton(ship, "i"));
  EXPECT_FALSE(host.pressCustomButton(ship, "m"));
  EXPECT_FALSE(host.pressCustomButton(ship, "none"));
  EXPECT_FALSE(host.pressCustomButton(env.CpuShip(), "b"));
  EXPECT_EQ(calls, 1);
  EXPECT_NE(item("b"), nullptr);
}

TEST_F(PlayerConsole, AButtonMayRemoveOrReplaceItselfWhilePressed) {
  // The callback reads what it captured after its button is gone: it must run from a copy.
  std::vector<std::string> heard;
  const std::string words(200, 'x');
  ship.addCustomButton("Relay", "once", "Once", [this, words, &heard] {
    ship.removeCustom("once");
    heard.push_back(words);
  });
  EXPECT_TRUE(host.pressCustomButton(ship, "once"));
  EXPECT_EQ(heard, std::vector<std::string>{words});
  EXPECT_EQ(item("once"), nullptr);

  ship.addCustomButton("Relay", "toggle", "On", [this, words, &heard] {
    ship.addCustomButton("Relay", "toggle", "Off", [] {});
    heard.push_back(words);
  });
  EXPECT_TRUE(host.pressCustomButton(ship, "toggle"));
  EXPECT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard.back(), words);
  EXPECT_EQ(item("toggle")->caption, "Off");
}

TEST_F(PlayerConsole, DismissingAMessageRemovesItAndCallsItsCallbackOnce) {
  ship.addCustomMessageWithCallback("Science", "m", "Scan the nebula", count);
  EXPECT_TRUE(host.dismissCustomMessage(ship, "m"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(item("m"), nullptr);
  EXPECT_FALSE(host.dismissCustomMessage(ship, "m"));
  EXPECT_EQ(calls, 1);

  // Added again under the same key, it shows again, without the earlier callback.
  ship.addCustomMessage("Science", "m", "Scan the asteroid");
  EXPECT_EQ(captionsOn("Science"), std::vector<std::string>{"Scan the asteroid"});
  EXPECT_TRUE(host.dismissCustomMessage(ship, "m"));
  EXPECT_EQ(calls, 1);

  // A callback that shows the next message under the same key keeps it on screen.
  ship.addCustomMessageWithCallback("Science", "m", "Part 1",
                                    [this] { ship.addCustomMessage("Science", "m", "Part 2"); });
  EXPECT_TRUE(host.dismissCustomMessage(ship, "m"));
  EXPECT_EQ(captionsOn("Science"), std::vector<std::string>{"Part 2"});

  ship.addCustomButton("Science", "b", "Go", count);
  EXPECT_FALSE(host.dismissCustomMessage(ship, "b"));
  EXPECT_NE(item("b"), nullptr);
}

TEST_F(PlayerConsole, ErrorsOfACallbackAreLogged) {
  ship.addCustomButton("Relay", "b", "Go", [] { throw ScriptError("no such station"); });
  ship.addCustomMessageWithCallback("Relay", "m", "Hi", [] { throw ScriptError("lost"); });
  EXPECT_TRUE(host.pressCustomButton(ship, "b"));
  EXPECT_TRUE(host.dismissCustomMessage(ship, "m"));
  EXPECT_TRUE(host.log().contains("ERROR: custom button: no such station"));
  EXPECT_TRUE(host.log().contains("ERROR: custom message: lost"));
}

TEST_F(PlayerConsole, ShipsWithoutCustomFunctionsTakeNoItems) {
  const Entity cpu = env.CpuShip();
  EXPECT_EQ(cpu.addCustomButton("Relay", "b", "Go", count).addCustomMessage("Relay", "m", "Hi"), cpu);
  EXPECT_FALSE(cpu.has<ConsoleWidgets>());
  EXPECT_EQ(Entity().addCustomInfo("Relay", "i", "Info").removeCustom("i"), Entity());
}

TEST_F(PlayerConsole, ShipLogEntriesTakeNormalisedColours) {
  ship.addToShipLog("a", "yellow");
  ship.addToShipLog("b", "Yellow");
  ship.addToShipLog("c", "#ff4500");
  ship.addToShipLog("d", "#FF4500");
  ship.addToShipLog("e", "178,34,34");
  ship.addToShipLog("f", Color{154, 255, 154, 255});
  ship.addToShipLog("g");
  ship.addToShipLog("h", "no colour at all");

  const auto& entries = ship.get<ShipLogBook>()->entries;
  ASSERT_EQ(entries.size(), 8U);
  EXPECT_EQ(entries[0].text, "a");
  EXPECT_EQ(entries[0].rgba, entries[1].rgba);
  EXPECT_EQ(entries[1].colour, "Yellow");
  EXPECT_EQ(entries[2].rgba, entries[3].rgba);
  EXPECT_EQ(entries[2].rgba, (Color{255, 69, 0, 255}));
  EXPECT_EQ(entries[4].rgba, (Color{178, 34, 34, 255}));
  EXPECT_EQ(entries[5].rgba, (Color{154, 255, 154, 255}));
  EXPECT_EQ(entries[5].colour, "{154, 255, 154, 255}");
  // Without a colour, or with text of no known form, the entry is still written, in the default.
  EXPECT_EQ(entries[6].text, "g");
  EXPECT_EQ(entries[6].rgba, kDefaultLogColour);
  EXPECT_EQ(entries[7].rgba, kDefaultLogColour);
  EXPECT_EQ(entries[7].colour, "no colour at all");
}

TEST_F(PlayerConsole, OnlyEntitiesWithAShipLogKeepEntries) {
  const Entity cpu = env.CpuShip();
  cpu.addToShipLog("lost", "red");
  Entity().addToShipLog("lost", "red");
  EXPECT_FALSE(cpu.has<ShipLogBook>());
}

}  // namespace
}  // namespace tarnholm
