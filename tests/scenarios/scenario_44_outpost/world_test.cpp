// The world by seed: the outpost, the ring with its platforms and jammers, the barrier in the
// widest gap, the terrain and the services dealt over each group.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};

double fromCentre(const OutpostGame& game, Entity e) {
  return distance(e, game->center_x, game->center_y);
}

TEST(OutpostWorld, TheOutpostStandsAtTheCentreWithThreeStationsAround) {
  for (const std::uint64_t seed : kSeeds) {
    OutpostGame game({}, seed);
    const std::vector<Entity>& inner = game->inner_circle;
    ASSERT_EQ(inner.size(), 4U) << seed;
    EXPECT_EQ(inner[0], game->station_regional_hq);
    EXPECT_NEAR(fromCentre(game, inner[0]), 0, 1e-6);
    EXPECT_EQ(inner[0].getFaction(), game->player_faction);
    const std::vector<std::string> crews{"Diver Uvud", "CUF", "USN", "TSN"};
    EXPECT_NE(std::ranges::find(crews, game->player_faction), crews.end());
    for (std::size_t i = 1; i < inner.size(); ++i) {
      const double out = fromCentre(game, inner[i]);
      EXPECT_GE(out, 8000) << seed;
      EXPECT_LE(out, 14500) << seed;
      const std::string faction = inner[i].getFaction().value_or("");
      if (game->player_faction == "Diver Uvud") {
        EXPECT_NE(std::ranges::find(crews, faction), crews.end()) << faction;
      } else {
        EXPECT_TRUE(faction == game->player_faction || faction == "Diver Uvud") << faction;
      }
    }
  }
}

TEST(OutpostWorld, TheRingHoldsElevenStationsOfItsFactionsEvenlyRound) {
  const std::vector<std::string> ring{"Dizede",   "Ghosts", "TSN", "Independent", "Diver Uvud", "Devudored",
                                      "Vedodoza", "CUF",    "USN", "Radadir",     "Ghosts"};
  for (const std::uint64_t seed : kSeeds) {
    OutpostGame game({}, seed);
    const std::vector<Entity>& circle = game->circle_stations;
    ASSERT_EQ(circle.size(), 11U) << seed;
    for (std::size_t i = 0; i < circle.size(); ++i) {
      EXPECT_EQ(circle[i].getFaction(), ring[i]) << seed << " " << i;
      const double out = fromCentre(game, circle[i]);
      EXPECT_GE(out, 25000);
      EXPECT_LE(out, 55000);
      const Vec2 at = *circle[i].getPosition();
      const double heading = angleFromVectorNorth(at.x, at.y, game->center_x, game->center_y);
      const double expected = std::fmod(game->initial_angle + static_cast<double>(i) * 360.0 / 11, 360);
      const double apart = std::fmod(heading - expected + 720, 360);
      EXPECT_TRUE(apart < 1e-6 || apart > 360 - 1e-6) << seed << " " << i << " " << heading << " " << expected;
    }
    const std::size_t hostile = game.hostileRing(game->station_regional_hq).size();
    EXPECT_EQ(hostile, game->player_faction == "CUF" ? 4U : 5U) << game->player_faction;
  }
}

TEST(OutpostWorld, RingStationsHaveTheirSizesPlatformsNamedByFactionLetter) {
  const std::map<std::string, std::pair<std::size_t, double>> sizes{{"Small Station", {3, 2000}},
                                                                     {"Medium Station", {4, 3300}},
                                                                     {"Large Station", {5, 4000}},
                                                                     {"Huge Station", {6, 4500}}};
  const std::regex call_sign("([A-Z])DP([1-6])[a-z]");
  for (const std::uint64_t seed : {1U, 2U}) {
    OutpostGame game({}, seed);
    for (const Entity station : game->circle_stations) {
      const auto& [count, out] = sizes.at(station.getTypeName().value_or(""));
      std::size_t found = 0;
      for (const Entity ship : game.all("CpuShip")) {
        if (ship.getTypeName() != "Defense platform" || std::abs(distance(ship, station) - out) > 1e-3) continue;
        std::smatch match;
        const std::string name = ship.getCallSign();
        ASSERT_TRUE(std::regex_match(name, match, call_sign)) << name;
        EXPECT_EQ(match[1].str(), std::string(game->warp_jammer_info.at(station.getFaction().value_or("")).id));
        ++found;
      }
      EXPECT_EQ(found, count) << station.getCallSign();
    }
  }
}

TEST(OutpostWorld, RingJammersReachASixthOfTheTwoNeighbourDistances) {
  for (const std::uint64_t seed : {1U, 2U}) {
    OutpostGame game({}, seed);
    const std::vector<Entity>& circle = game->circle_stations;
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < circle.size(); ++i) {
      const auto* fields = circle[i].get<outpost::StationFields>();
      ASSERT_NE(fields, nullptr);
      ASSERT_EQ(fields->warp_jammer_list.size(), 1U);
      const Entity jammer = fields->warp_jammer_list[0];
      const double h = distance(circle[i], circle[(i + 1) % 11]);
      const double l = distance(circle[i], circle[(i + 10) % 11]);
      EXPECT_NEAR(jammer.get<outpost::WarpJammerFields>()->range, (h + l) / 6, 1e-6);
      EXPECT_NEAR(distance(jammer, circle[i]), 1500, 1e-6);
      const std::string faction = circle[i].getFaction().value_or("");
      const std::string expected = "L" + std::string(game->warp_jammer_info.at(faction).id) + "WJ" +
                                   std::to_string(++counts[faction]);
      EXPECT_EQ(jammer.getCallSign(), expected);
      EXPECT_EQ(fields->higher_neighbor, circle[(i + 1) % 11]);
    }
    EXPECT_EQ(counts["Ghosts"], 2);
  }
}

TEST(OutpostWorld, PlanetAndMoonBlockTheWidestGapOnlyPastTwentyThousand) {
  int with = 0;
  int without = 0;
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    OutpostGame game({}, seed);
    const std::vector<Entity>& circle = game->circle_stations;
    double widest = 0;
    for (std::size_t i = 0; i < circle.size(); ++i) widest = std::max(widest, distance(circle[i], circle[(i + 1) % 11]));
    EXPECT_EQ(game->moon_barrier.has_value(), widest > 20000) << seed << " " << widest;
    if (!game->moon_barrier) {
      ++without;
      continue;
    }
    ++with;
    const Entity moon = *game->moon_barrier;
    const double radius = moon.get<outpost::MoonFields>()->moon_radius;
    EXPECT_NEAR(moon.getPlanetRadius(), radius, 1e-6);
    EXPECT_GT(radius, 0);
  }
  EXPECT_GT(with, 0);
}

TEST(OutpostWorld, TheTerrainFillEndsWithAsManyFreightersAsRingStations) {
  for (const std::uint64_t seed : kSeeds) {
    OutpostGame game({}, seed);
    const bool gave_up = game.session.logged("repeated too many times when trying to get far enough away 1");
    if (gave_up) {
      EXPECT_LT(game->transport_list.size(), 11U) << seed;
    } else {
      EXPECT_EQ(game->transport_list.size(), 11U) << seed;
    }
    EXPECT_FALSE(game->far_enough_fail);
    for (const Entity station : game->env_stations) {
      for (const Entity other : game->station_list) {
        if (other != station) {
          EXPECT_GE(distance(station, other), 16000) << seed;
        }
      }
    }
  }
}

// Whether the station holds the grant of the service `entry`.
bool granted(Entity station, std::string_view entry) {
  const CommsData& record = *station.get<CommsData>();
  const auto flag = [&](const std::map<std::string, bool, std::less<>>& flags, std::string_view key) {
    const auto it = flags.find(key);
    return it != flags.end() && it->second;
  };
  const auto system = [&](std::string_view key) {
    const auto it = record.system_repair.find(key);
    return it != record.system_repair.end() && it->second.avail;
  };
  static const std::map<std::string_view, std::function<bool(Entity, const CommsData&)>> kChecks{
      {"energy", [](Entity s, const CommsData&) { return s.getSharesEnergyWithDocked(); }},
      {"hull", [](Entity s, const CommsData&) { return s.getRepairDocked(); }},
      {"restock_probes", [](Entity s, const CommsData&) { return s.getRestocksScanProbes(); }},
      {"fix_scan", [](Entity, const CommsData& r) { return r.scan_repair.value_or(false); }},
      {"fix_hack", [](Entity, const CommsData& r) { return r.hack_repair.value_or(false); }},
      {"fix_probe_launch", [](Entity, const CommsData& r) { return r.probe_launch_repair.value_or(false); }},
      {"fix_combat_maneuver", [](Entity, const CommsData& r) { return r.combat_maneuver_repair.value_or(false); }},
      {"fix_self_destruct", [](Entity, const CommsData& r) { return r.self_destruct_repair.value_or(false); }},
      {"fix_slow_tube", [](Entity, const CommsData& r) { return r.tube_slow_down_repair.value_or(false); }},
  };
  static const std::map<std::string_view, std::string_view> kMissiles{
      {"homing", "Homing"}, {"nuke", "Nuke"}, {"emp", "EMP"}, {"mine", "Mine"}, {"hvli", "HVLI"}};
  static const std::map<std::string_view, std::string_view> kSystems{
      {"fix_reactor", "reactor"},   {"fix_beam", "beamweapons"}, {"fix_missile", "missilesystem"},
      {"fix_maneuver", "maneuver"}, {"fix_impulse", "impulse"},  {"fix_warp", "warp"},
      {"fix_jump", "jumpdrive"},    {"fix_front_shield", "frontshield"}, {"fix_rear_shield", "rearshield"}};
  if (const auto check = kChecks.find(entry); check != kChecks.end()) return check->second(station, record);
  if (const auto missile = kMissiles.find(entry); missile != kMissiles.end()) {
    return flag(record.weapon_available, missile->second);
  }
  if (const auto key = kSystems.find(entry); key != kSystems.end()) return system(key->second);
  return flag(record.service_available, entry == "supply_drop" ? "supplydrop" : entry);
}

constexpr std::string_view kServices[] = {
    "energy",           "hull",           "restock_probes",        "homing",
    "nuke",             "emp",            "mine",                  "hvli",
    "fix_scan",         "fix_hack",       "fix_probe_launch",      "fix_combat_maneuver",
    "fix_self_destruct", "fix_slow_tube", "fix_reactor",           "fix_beam",
    "fix_missile",      "fix_maneuver",   "fix_impulse",           "fix_warp",
    "fix_jump",         "fix_front_shield", "fix_rear_shield",     "supply_drop",
    "reinforcements",   "hornet_reinforcements", "phobos_reinforcements", "amk3_reinforcements",
    "amk8_reinforcements", "jump_overcharge", "shield_overcharge",  "jonque",
};

TEST(OutpostWorld, EachServiceGoesToTwoOutpostOneRingAndAtMostOneTerrainStation) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    OutpostGame game({}, seed);
    const auto holders = [&](const std::vector<Entity>& group, std::string_view entry) {
      return std::ranges::count_if(group, [&](Entity station) { return granted(station, entry); });
    };
    for (const std::string_view entry : kServices) {
      EXPECT_EQ(holders(game->inner_circle, entry), 2) << seed << " " << entry;
      EXPECT_EQ(holders(game->circle_stations, entry), 1) << seed << " " << entry;
      EXPECT_LE(holders(game->env_stations, entry), 1) << seed << " " << entry;
    }
    for (const Entity station : game.hostileRing(game->station_regional_hq)) {
      for (const std::string_view entry : kServices) EXPECT_FALSE(granted(station, entry)) << entry;
    }
    for (const Entity station : game->inner_circle) {
      const CommsData& record = *station.get<CommsData>();
      EXPECT_EQ(record.system_repair.size(), 9U);
      for (const auto& [system, offer] : record.system_repair) {
        EXPECT_GE(offer.cost.value_or(0), 1);
        EXPECT_LE(offer.cost.value_or(0), 9);
        EXPECT_GE(offer.max.value_or(0), 0.7);
        EXPECT_LE(offer.max.value_or(0), 0.99);
      }
      const double scan_price = record.service_cost.at("scan_repair");
      EXPECT_GE(scan_price, 2);
      EXPECT_LE(scan_price, 7);
    }
  }
}

TEST(OutpostWorld, TheSameSeedBuildsTheSameWorld) {
  OutpostGame first({}, 7);
  OutpostGame second({}, 7);
  EXPECT_EQ(first->center_x, second->center_x);
  EXPECT_EQ(first->station_list.size(), second->station_list.size());
  EXPECT_EQ(first.all("Asteroid").size(), second.all("Asteroid").size());
  first.session.run(30);
  second.session.run(30);
  EXPECT_EQ(first.session.transcript(), second.session.transcript());
}

// The bearings 350 and 10 span 20 degrees through north: thirty objects put one at each whole
// degree (the angles 261 to 280) and ten at drawn points of the arc, all returned in order.
TEST(OutpostArcs, AnArcBetweenBearingsFillsItsWholeDegreesFirst) {
  OutpostGame game;
  const Vec2 centre{300000, 300000};
  const std::vector<Entity> made =
      game->createRandomAlongArc([&game] { return game->Nebula(); }, 30, centre.x, centre.y, 40000, 350, 10);
  ASSERT_EQ(made.size(), 30U);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_TRUE(isObjectType(made[i], "Nebula"));
    const Vec2 at = *made[i].getPosition();
    EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), 40000, 1e-6) << i;
    const double angle = std::fmod(std::atan2(at.y - centre.y, at.x - centre.x) * 180 / std::acos(-1.0) + 360, 360);
    if (i < 20) {
      EXPECT_NEAR(angle, 261 + static_cast<double>(i), 1e-6) << i;
    } else {
      EXPECT_GE(angle, 260 - 1e-6) << i;
      EXPECT_LE(angle, 280 + 1e-6) << i;
    }
  }
}

// The asteroid arc takes its ends as angles (0 east), not bearings.
TEST(OutpostArcs, AnAsteroidArcTakesItsEndsAsAngles) {
  OutpostGame game;
  const Vec2 centre{-400000, 400000};
  const std::size_t before = game.all("Asteroid").size();
  game->createRandomAsteroidAlongArc(5, centre.x, centre.y, 100000, 0, 90);
  std::vector<Entity> made = game.all("Asteroid");
  made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
  ASSERT_FALSE(made.empty());
  for (const Entity asteroid : made) {
    const Vec2 at = *asteroid.getPosition();
    EXPECT_GE(at.x, centre.x - 1e-6);
    EXPECT_GE(at.y, centre.y - 1e-6);
    EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), 100000, 1e-6);
  }
}

}  // namespace
}  // namespace tarnholm::testing_outpost
