// The research hand-overs of the docked menu: offered at the mission's station while it waits, to
// a ship holding one of each wanted good that has not delivered yet.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using shoreline::PlayerFields;
using Part = std::optional<std::string> Shoreline::*;

struct Handover {
  Entity Shoreline::*station;
  Shoreline::Step Shoreline::*slot;
  Shoreline::Step step;
  std::vector<Part> parts;
  std::optional<std::string> PlayerFields::*mark;
  std::string_view reply_start;
  std::string_view result_start;
};

const std::vector<Handover>& handovers() {
  static const std::vector<Handover> rows{
      {&Shoreline::sensorBase, nullptr, nullptr, {&Shoreline::s1part, &Shoreline::s2part, &Shoreline::s3part},
       &PlayerFields::stettor, "Provide nickel, optic and warp for sensor upgrade",
       "Our upgraded sensors found an enemy base in sector "},
      {&Shoreline::stationEmory, &Shoreline::plotR, &Shoreline::horizonStationDeliver,
       {&Shoreline::hr1part, &Shoreline::hr2part}, &PlayerFields::horizonComponents,
       "Provide nickel and optic for black hole research", "With the materials you brought"},
      {&Shoreline::stationBrasseth, &Shoreline::plotO, &Shoreline::beamRangeUpgrade,
       {&Shoreline::br1part, &Shoreline::br2part, &Shoreline::br3part}, &PlayerFields::beamComponents,
       "Provide nickel, optic and warp for beam research project", "With these goods"},
      {&Shoreline::stationCyrus, &Shoreline::plotO, &Shoreline::impulseSpeedUpgrade,
       {&Shoreline::is1part, &Shoreline::is2part}, &PlayerFields::impulseSpeedComponents,
       "Provide nickel and optic for impulse engine research project", "[Nikhil Morrison]"},
      {&Shoreline::spinBase, &Shoreline::plotO, &Shoreline::spinUpgrade,
       {&Shoreline::sp1part, &Shoreline::sp2part, &Shoreline::sp3part}, &PlayerFields::spinComponents,
       "Provide nickel, optic and warp for maneuver research project", "[Maneuver technician"},
      {&Shoreline::stationNefatha, &Shoreline::plotO, &Shoreline::beamDamageUpgrade,
       {&Shoreline::bd1part, &Shoreline::bd2part, &Shoreline::bd3part}, &PlayerFields::beamDamageComponents,
       "Provide nickel, optic and warp for beam damage research", "Thank you for the goods."},
  };
  return rows;
}

constexpr std::string_view kGoods[] = {"nickel", "optic", "warp"};

// A game with a ship docked at the row's station while its mission waits, holding one of each
// wanted good (or only those `held` names) and two free slots.
struct HandoverGame : ShorelineGame {
  HandoverGame(const Handover& row, std::vector<bool> held = {true, true, true}) {
    Shoreline& s = scenario();
    if (row.station == &Shoreline::sensorBase) s.sensorBase = s.stationZefram;
    if (row.station == &Shoreline::spinBase) s.spinBase = s.stationZefram;
    station = s.*row.station;
    ship = session.spawnPlayerShip("Atlantis");
    ship.setPosition(station.getPosition()->x + 1500, station.getPosition()->y);
    s.setPlayers();
    EXPECT_TRUE(session.dockAt(ship, station));
    // The mission state after docking, so that no tick of the docking changes it.
    s.plotR = nullptr;
    s.plotO = nullptr;
    if (row.slot) s.*row.slot = row.step;
    PlayerFields& fields = *ship.getOrCreate<PlayerFields>();
    fields.goods = shoreline::Map<int>{};
    for (std::size_t i = 0; i < row.parts.size(); ++i) {
      s.*row.parts[i] = std::string(kGoods[i]);
      if (held[i]) (*fields.goods)[std::string(kGoods[i])] = 1;
    }
    fields.cargo = 2;
  }
  std::string replyStarting(std::string_view start) {
    for (const std::string& reply : session.replies(ship)) {
      if (reply.starts_with(start)) return reply;
    }
    return {};
  }
  Entity station, ship;
};

TEST(ShorelineResearch, EachHandoverTakesOneOfEachGoodFreesTheSlotsAndMarksTheShip) {
  for (const Handover& row : handovers()) {
    HandoverGame game(row);
    game.talk(game.ship, game.station);
    ASSERT_TRUE(game.choose(game.ship, {row.reply_start})) << row.reply_start << " "
                                                           << testing::PrintToString(game.session.replies(game.ship));
    EXPECT_TRUE(game.page(game.ship).starts_with(row.result_start)) << game.page(game.ship);
    const PlayerFields& fields = *game.ship.getOrCreate<PlayerFields>();
    for (std::size_t i = 0; i < row.parts.size(); ++i) EXPECT_EQ(fields.goods->at(std::string(kGoods[i])), 0);
    EXPECT_EQ(fields.cargo, 2 + static_cast<int>(row.parts.size()));
    EXPECT_EQ(fields.*row.mark, "provided");
    game.talk(game.ship, game.station);
    (*game.ship.getOrCreate<PlayerFields>()->goods)["nickel"] = 1;
    (*game.ship.getOrCreate<PlayerFields>()->goods)["optic"] = 1;
    (*game.ship.getOrCreate<PlayerFields>()->goods)["warp"] = 1;
    game.talk(game.ship, game.station);
    EXPECT_TRUE(game.replyStarting("Provide ").empty()) << "delivered once: " << row.reply_start;
  }
}

TEST(ShorelineResearch, AShipMissingOneGoodSeesNoHandover) {
  for (const Handover& row : handovers()) {
    for (std::size_t missing = 0; missing < row.parts.size(); ++missing) {
      std::vector<bool> held(3, true);
      held[missing] = false;
      HandoverGame game(row, held);
      game.talk(game.ship, game.station);
      EXPECT_TRUE(game.replyStarting("Provide ").empty()) << row.reply_start << " without " << kGoods[missing];
    }
  }
}

TEST(ShorelineResearch, TheMissionsHandoversWaitForTheirStepAndStation) {
  for (const Handover& row : handovers()) {
    if (!row.slot) continue;
    HandoverGame game(row);
    game.scenario().*row.slot = nullptr;
    game.talk(game.ship, game.station);
    EXPECT_TRUE(game.replyStarting("Provide ").empty()) << row.reply_start;
  }
}

TEST(ShorelineResearch, TheSensorBaseFindsTheFirstBaseStandingAndKeepsIt) {
  struct Case {
    bool ganalda_gone;
    Entity Shoreline::*found;
  };
  for (const Case& c : {Case{false, &Shoreline::stationGanalda}, Case{true, &Shoreline::stationTic}}) {
    HandoverGame game(handovers().front());
    if (c.ganalda_gone) game->stationGanalda.destroy();
    const Entity base = game.scenario().*c.found;
    EXPECT_EQ(game.talk(game.ship, game.station, {handovers().front().reply_start}),
              "Our upgraded sensors found an enemy base in sector " + base.getSectorName());
    EXPECT_EQ(game->stettorTarget, base);
    // A second ship's delivery names the same base, even with another standing first.
    const Entity second = game.session.spawnPlayerShip("Atlantis");
    second.setPosition(game.station.getPosition()->x - 1500, game.station.getPosition()->y);
    game->setPlayers();
    ASSERT_TRUE(game.session.dockAt(second, game.station));
    game->plotR = nullptr;
    game->plotO = nullptr;
    *second.getOrCreate<PlayerFields>()->goods = shoreline::Map<int>{{"nickel", 1}, {"optic", 1}, {"warp", 1}};
    EXPECT_EQ(game.talk(second, game.station, {handovers().front().reply_start}),
              "Our upgraded sensors found an enemy base in sector " + base.getSectorName());
    EXPECT_EQ(game->stettorTarget, base);
  }
}

TEST(ShorelineResearch, AHandoverChosenAfterTheGoodsLeftChangesNothing) {
  HandoverGame game(handovers()[2]);
  game.talk(game.ship, game.station);
  (*game.ship.getOrCreate<PlayerFields>()->goods)["warp"] = 0;
  ASSERT_TRUE(game.choose(game.ship, {handovers()[2].reply_start}));
  const PlayerFields& fields = *game.ship.getOrCreate<PlayerFields>();
  EXPECT_FALSE(fields.beamComponents);
  EXPECT_EQ(fields.goods->at("nickel"), 1);
  EXPECT_EQ(fields.cargo, 2);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
