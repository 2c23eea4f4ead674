#include "data/ship_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "core/th.h"
#include "data/faction_info.h"
#include "data/model_data.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

struct ExpectedTemplate {
  std::string name;
  std::string type;  // empty: a CPU ship
};

constexpr const char* kCpuShips[] = {
    "Adder MK3", "Adder MK4", "Adder MK5", "Adder MK6", "Adder MK7", "Adder MK8", "Adder MK9", "Adv. Gunship",
    "Adv. Striker", "Atlantis X23", "Battlestation", "Blade", "Blockade Runner", "Cruiser", "Dagger",
    "Defense platform", "Dreadnought", "Elara P2", "Fiend G5", "Fighter", "Flavia", "Gunner", "Gunship", "Jagger",
    "Jump Carrier", "Karnack", "Vedodoza Breaker", "Vedodoza Destroyer", "Vedodoza Drone", "Vedodoza Feeder",
    "Vedodoza Fighter", "Vedodoza Queen", "Vedodoza Scout", "Vedodoza Worker", "Missile Cruiser", "MT52 Hornet",
    "MU52 Hornet", "Nirvana R5", "Nirvana R5A", "Odin", "Phobos M3", "Phobos T3", "Piranha F12", "Piranha F12.M",
    "Piranha F8", "Racer", "Ranus U", "Shooter", "Stalker Q7", "Stalker R7", "Starhammer II", "Storm", "Strikeship",
    "Transport1x1", "Transport1x2", "Transport1x5", "Transport2x5", "Transport3x5", "Transport4x5", "Transport5x5",
    "Tug", "Weapons platform", "WX-Lindworm"};

// The reference list of the stock templates that missions apply.
std::vector<ExpectedTemplate> expectedTemplates() {
  std::vector<ExpectedTemplate> out;
  for (const char* name : {"Small Station", "Medium Station", "Large Station", "Huge Station"}) {
    out.push_back({name, "station"});
  }
  for (const char* name : {"Atlantis", "Crucible", "Maverick", "Benedict", "Kiriya", "Saipan", "Phobos M3P",
                           "Marrowick", "Piranha", "Flavia P.Falcon", "Repulse", "Player Cruiser", "Player Missile Cr.",
                           "Player Fighter", "Nautilus", "Striker", "Ender", "MP52 Hornet", "ZX-Lindworm"}) {
    out.push_back({name, "playership"});
  }
  for (const char* name : kCpuShips) {
    out.push_back({name, ""});
  }
  for (const char* cargo : {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"}) {
    for (int size = 1; size <= 5; ++size)
      out.push_back({std::string(cargo) + " Freighter " + std::to_string(size), ""});
    for (int size = 3; size <= 5; ++size) {
      out.push_back({std::string(cargo) + " Jump Freighter " + std::to_string(size), ""});
    }
  }
  return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class ShipTemplates : public testing::Test {
 public:
  const ShipTemplateData& tpl(std::string_view name) {
    static const ShipTemplateData kMissing;
    const auto found = host.registries().findTemplate(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : kMissing;
  }
  template <class T>
  const Patch<T>* record(std::string_view name) {
    return tpl(name).components.find<T>();
  }
  template <class T>
  bool has(std::string_view name) {
    return record<T>(name) != nullptr;
  }
  /// The values of the record's list elements; empty without the record.
  template <class T>
  std::vector<typename T::Element> elements(std::string_view name) {
    std::vector<typename T::Element> out;
    if (const auto* r = record<T>(name)) {
      for (const auto& e : r->elements) out.push_back(e.value);
    }
    return out;
  }
  std::string dockClass(std::string_view name) {
    const auto* port = record<DockingPort>(name);
    return port ? port->value.classes->dock_class : "";
  }
  std::vector<std::string> internalDockClasses(std::string_view name) {
    const auto* bay = record<DockingBay>(name);
    return bay ? bay->value.internal_dock_classes : std::vector<std::string>{};
  }

  TestHost host;
};

TEST_F(ShipTemplates, EveryNameExistsWithTheTypeItsCreationFunctionExpects) {
  const auto expected = expectedTemplates();
  for (const auto& [name, type] : expected) {
    EXPECT_EQ(tpl(name).type, type) << name;
    const auto* type_name = record<TypeName>(name);
    ASSERT_NE(type_name, nullptr) << name;
    EXPECT_EQ(type_name->value.type_name, name);
  }
  EXPECT_EQ(host.registries().ship_templates.size(), expected.size());

  // Each player template stands once in the spawn list.
  std::vector<std::string> players;
  for (const auto& data : host.registries().player_ship_templates) {
    players.push_back(data->components.find<TypeName>()->value.type_name);
  }
  std::vector<std::string> expected_players;
  for (const auto& [name, type] : expected) {
    if (type == "playership") expected_players.push_back(name);
  }
  std::sort(players.begin(), players.end());
  std::sort(expected_players.begin(), expected_players.end());
  EXPECT_EQ(players, expected_players);
}

TEST_F(ShipTemplates, GivenValuesAreTheTemplates) {
  using Reader = std::function<double(ShipTemplates&, std::string_view)>;
  const auto beam = [](std::size_t i, double BeamMount::*field) -> Reader {
    return [=](ShipTemplates& t, std::string_view name) {
      const auto mounts = t.elements<BeamWeapons>(name);
      return i < mounts.size() ? mounts[i].*field : -1.0;
    };
  };
  const auto tube = [](std::size_t i, double MissileTube::*field) -> Reader {
    return [=](ShipTemplates& t, std::string_view name) {
      const auto tubes = t.elements<MissileTubes>(name);
      return i < tubes.size() ? tubes[i].*field : -1.0;
    };
  };
  const auto segment = [](std::size_t i) -> Reader {
    return [=](ShipTemplates& t, std::string_view name) {
      const auto segments = t.elements<Shields>(name);
      return i < segments.size() ? segments[i].max : -1.0;
    };
  };
  const Reader segments = [](ShipTemplates& t, std::string_view name) {
    return static_cast<double>(t.elements<Shields>(name).size());
  };
  const Reader tubes = [](ShipTemplates& t, std::string_view name) {
    return static_cast<double>(t.elements<MissileTubes>(name).size());
  };
  const Reader hull = [](ShipTemplates& t, std::string_view name) {
    const auto* h = t.record<Hull>(name);
    return h ? h->value.max : -1.0;
  };
  const Reader impulse = [](ShipTemplates& t, std::string_view name) {
    const auto* e = t.record<ImpulseEngine>(name);
    return e ? e->value.max_speed_forward : -1.0;
  };
  const Reader turn = [](ShipTemplates& t, std::string_view name) {
    const auto* m = t.record<ManeuveringThrusters>(name);
    return m ? m->value.speed : -1.0;
  };
  struct Case {
    std::string name;
    std::string what;
    Reader read;
    double expected;
  };
  const Case cases[] = {
      {"Phobos T3", "tubes", tubes, 2},
      {"Phobos T3", "impulse", impulse, 60},
      {"Phobos T3", "turn", turn, 10},
      {"Adder MK5", "beam 0 arc", beam(0, &BeamMount::arc), 35},
      {"Adder MK5", "beam 0 range", beam(0, &BeamMount::range), 800},
      {"Adder MK5", "beam 0 damage", beam(0, &BeamMount::damage), 2.0},
      {"Adder MK5", "turn", turn, 25},
      {"Adder MK5", "shield segments", segments, 1},
      {"Adder MK5", "shield", segment(0), 30},
      {"Adder MK6", "beam 0 arc", beam(0, &BeamMount::arc), 35},
      {"Adder MK6", "beam 0 range", beam(0, &BeamMount::range), 800},
      {"Adder MK6", "shield", segment(0), 30},
      {"Adder MK4", "hull", hull, 40},
      {"Adder MK4", "shield", segment(0), 20},
      {"Adder MK4", "turn", turn, 20},
      // The devourer's restore button puts back mounts 0 to 3 and tubes 0 to 2 as the stock has them.
      {"Odin", "beam 0 direction", beam(0, &BeamMount::direction), 0},
      {"Odin", "beam 1 direction", beam(1, &BeamMount::direction), 22.5},
      {"Odin", "beam 2 direction", beam(2, &BeamMount::direction), 45},
      {"Odin", "beam 3 direction", beam(3, &BeamMount::direction), 67.5},
      {"Odin", "beam 3 arc", beam(3, &BeamMount::arc), 90},
      {"Odin", "beam 3 range", beam(3, &BeamMount::range), 3200},
      {"Odin", "beam 3 cycle", beam(3, &BeamMount::cycle_time), 3},
      {"Odin", "beam 3 damage", beam(3, &BeamMount::damage), 10},
      {"Odin", "tube 0 load", tube(0, &MissileTube::load_time), 3},
      {"Odin", "tube 2 load", tube(2, &MissileTube::load_time), 3},
      // Stock columns of the player ships' upgrade paths.
      {"Atlantis", "rear shield", segment(1), 200},
      {"Atlantis", "tube 4 direction", tube(4, &MissileTube::direction), 180},
      {"Crucible", "tube 2 load", tube(2, &MissileTube::load_time), 8},
      {"Maverick", "beam 5 turret rate", beam(5, &BeamMount::turret_rotation_rate), 0.5},
      {"Maverick", "beam 0 range", beam(0, &BeamMount::range), 2000},
      {"Benedict", "beam 1 turret direction", beam(1, &BeamMount::turret_direction), 180},
      {"Phobos M3P", "tube 0 direction", tube(0, &MissileTube::direction), -1},
      {"Marrowick", "beam 3 range", beam(3, &BeamMount::range), 800},
      {"Flavia P.Falcon", "tube 0 load", tube(0, &MissileTube::load_time), 20},
      {"Player Missile Cr.", "rear shield", segment(1), 70},
      {"Player Fighter", "impulse", impulse, 110},
      {"Nautilus", "tubes", tubes, 3},
      {"Ender", "beam 11 cycle", beam(11, &BeamMount::cycle_time), 6.2},
      {"Ender", "beam 4 direction", beam(4, &BeamMount::direction), -90},
      {"MP52 Hornet", "beam 1 damage", beam(1, &BeamMount::damage), 2.5},
      {"ZX-Lindworm", "beam 0 turret arc", beam(0, &BeamMount::turret_arc), 270},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.read(*this, c.name), c.expected) << c.name << ", " << c.what;
}

TEST_F(ShipTemplates, PlayerShipsCarryTheStockFitOfTheirUpgradePath) {
  struct Stock {
    const char* name;
    double hull;
    double front_shield;
    double impulse;
    double turn;
    double jump_max;  // 0: no jump drive
    double warp;      // 0: no warp drive
    double max_homing;
    double max_hvli;
  };
  const Stock rows[] = {
      {"Atlantis", 250, 200, 90, 10, 50000, 0, 12, 20},
      {"Crucible", 160, 160, 80, 15, 0, 750, 8, 24},
      {"Maverick", 160, 160, 80, 15, 0, 750, 6, 10},
      {"Benedict", 200, 70, 60, 6, 90000, 0, 0, 0},
      {"Kiriya", 200, 70, 60, 6, 0, 750, 0, 0},
      {"Phobos M3P", 200, 100, 80, 10, 0, 0, 10, 20},
      {"Marrowick", 120, 70, 50, 15, 50000, 0, 4, 8},
      {"Piranha", 120, 70, 60, 10, 50000, 0, 12, 20},
      {"Flavia P.Falcon", 100, 70, 60, 10, 0, 500, 4, 8},
      {"Repulse", 120, 80, 55, 9, 50000, 0, 4, 6},
      {"Player Cruiser", 200, 80, 90, 10, 50000, 0, 4, 8},
      {"Player Missile Cr.", 200, 110, 60, 8, 0, 750, 30, 0},
      {"Player Fighter", 60, 40, 110, 20, 0, 0, 0, 4},
      {"Nautilus", 100, 60, 100, 10, 50000, 0, 0, 0},
      {"Striker", 120, 50, 45, 15, 50000, 0, 0, 0},
      {"Ender", 100, 1200, 20, 1.5, 50000, 0, 0, 0},
      {"MP52 Hornet", 70, 60, 125, 32, 0, 0, 0, 0},
      {"ZX-Lindworm", 75, 40, 70, 15, 0, 0, 1, 4},
  };
  for (const Stock& s : rows) {
    SCOPED_TRACE(s.name);
    EXPECT_DOUBLE_EQ(record<Hull>(s.name)->value.max, s.hull);
    EXPECT_DOUBLE_EQ(elements<Shields>(s.name).at(0).max, s.front_shield);
    EXPECT_DOUBLE_EQ(record<ImpulseEngine>(s.name)->value.max_speed_forward, s.impulse);
    EXPECT_DOUBLE_EQ(record<ManeuveringThrusters>(s.name)->value.speed, s.turn);
    const auto* jump = record<JumpDrive>(s.name);
    EXPECT_DOUBLE_EQ(jump ? jump->value.max_distance : 0.0, s.jump_max);
    const auto* warp = record<WarpDrive>(s.name);
    EXPECT_DOUBLE_EQ(warp ? warp->value.speed_per_level : 0.0, s.warp);
    const auto* missiles = record<MissileTubes>(s.name);
    EXPECT_DOUBLE_EQ(missiles ? missiles->value.magazine->max_homing : 0.0, s.max_homing);
    EXPECT_DOUBLE_EQ(missiles ? missiles->value.magazine->max_hvli : 0.0, s.max_hvli);
  }
}

TEST_F(ShipTemplates, ModelsAndRadarIconsAreTheOnesGiven) {
  const std::pair<const char*, const char*> stations[] = {{"Small Station", "space_station_4"},
                                                          {"Medium Station", "space_station_3"},
                                                          {"Large Station", "space_station_2"},
                                                          {"Huge Station", "space_station_1"}};
  for (const auto& [name, model] : stations) EXPECT_EQ(tpl(name).model_data_name, model) << name;

  struct Look {
    const char* name;
    const char* icon;
    const char* model;
  };
  const Look players[] = {
      {"Atlantis", "radar/dread.png", "battleship_destroyer_1_upgraded"},
      {"Crucible", "radar/laser.png", "LaserCorvetteRed"},
      {"Maverick", "radar/laser.png", "LaserCorvetteGreen"},
      {"Benedict", "radar/transport.png", "transport_4_2"},
      {"Kiriya", "radar/transport.png", "transport_4_2"},
      {"Phobos M3P", "radar/cruiser.png", "AtlasHeavyFighterYellow"},
      {"Marrowick", "radar/piranha.png", "HeavyCorvetteGreen"},
      {"Piranha", "radar/piranha.png", "HeavyCorvetteRed"},
      {"Flavia P.Falcon", "radar/tug.png", "LightCorvetteGrey"},
      {"Repulse", "radar/tug.png", "LightCorvetteRed"},
      {"Player Cruiser", "radar/cruiser.png", "battleship_destroyer_5_upgraded"},
      {"Player Missile Cr.", "radar/missile_cruiser.png", "space_cruiser_4"},
      {"Player Fighter", "radar/fighter.png", "small_fighter_1"},
      {"Nautilus", "radar/tug.png", "space_tug"},
      {"Striker", "radar/adv_striker.png", "dark_fighter_6"},
      {"Ender", "radar/battleship.png", "Ender Battlecruiser"},
      {"MP52 Hornet", "radar/fighter.png", "WespeScoutYellow"},
      {"ZX-Lindworm", "radar/fighter.png", "LindwurmFighterBlue"},
  };
  for (const Look& p : players) {
    EXPECT_EQ(tpl(p.name).model_data_name, p.model) << p.name;
    EXPECT_EQ(record<RadarTrace>(p.name)->value.icon, p.icon) << p.name;
  }
}

TEST_F(ShipTemplates, DrivesWeaponsAndShieldsThatMissionsRelyOn) {
  struct Fact {
    const char* name;
    const char* fact;
    std::function<bool(ShipTemplates&, std::string_view)> holds;
  };
  const auto jumps = [](ShipTemplates& t, std::string_view n) { return t.has<JumpDrive>(n); };
  const auto no_drive = [](ShipTemplates& t, std::string_view n) {
    return !t.has<JumpDrive>(n) && !t.has<WarpDrive>(n);
  };
  const auto no_tubes = [](ShipTemplates& t, std::string_view n) { return t.elements<MissileTubes>(n).empty(); };
  const auto no_beams = [](ShipTemplates& t, std::string_view n) { return t.elements<BeamWeapons>(n).empty(); };
  const auto shields_and_impulse = [](ShipTemplates& t, std::string_view n) {
    const auto* engine = t.record<ImpulseEngine>(n);
    return !t.elements<Shields>(n).empty() && engine && engine->value.max_speed_forward > 0;
  };
  const Fact facts[] = {
      {"Benedict", "jump drive", jumps},
      {"Marrowick", "jump drive", jumps},
      {"Nautilus", "jump drive", jumps},
      {"Player Cruiser", "jump drive", jumps},
      {"Saipan", "jump drive", jumps},
      {"Phobos M3P", "no drive", no_drive},
      {"MP52 Hornet", "no drive", no_drive},
      {"ZX-Lindworm", "no drive", no_drive},
      {"Benedict", "no tubes", no_tubes},
      {"Kiriya", "no tubes", no_tubes},
      {"Striker", "no tubes", no_tubes},
      {"Ender", "no tubes", no_tubes},
      {"MP52 Hornet", "no tubes", no_tubes},
      {"Player Missile Cr.", "no beams", no_beams},
      {"Piranha", "no beams", no_beams},
      {"Saipan", "three beams",
       [](ShipTemplates& t, std::string_view n) { return t.elements<BeamWeapons>(n).size() == 3; }},
      {"Atlantis", "two shield segments, beams 0 and 1, HVLIs",
       [](ShipTemplates& t, std::string_view n) {
         const auto beams = t.elements<BeamWeapons>(n);
         const auto* missiles = t.record<MissileTubes>(n);
         return t.elements<Shields>(n).size() >= 2 && beams.size() >= 2 && beams[0].range > 0 && beams[1].range > 0 &&
                missiles && missiles->value.magazine->max_hvli > 0;
       }},
      {"Repulse", "two shield segments and a jump drive",
       [](ShipTemplates& t, std::string_view n) { return t.elements<Shields>(n).size() == 2 && t.has<JumpDrive>(n); }},
      // Its trips cross more than 340 U in one go.
      {"Jump Carrier", "a long jump",
       [](ShipTemplates& t, std::string_view n) {
         const auto* jump = t.record<JumpDrive>(n);
         return jump && jump->value.max_distance >= 350000;
       }},
      {"Vedodoza Drone", "a shield", [](ShipTemplates& t, std::string_view n) { return t.has<Shields>(n); }},
      {"Personnel Freighter 2", "shields and impulse", shields_and_impulse},
      {"Flavia", "shields and impulse", shields_and_impulse},
      {"Transport1x1", "shields and impulse", shields_and_impulse},
      {"Defense platform", "stands its ground",
       [](ShipTemplates& t, std::string_view n) {
         const auto* engine = t.record<ImpulseEngine>(n);
         return engine && engine->value.max_speed_forward == 0 && t.has<ManeuveringThrusters>(n);
       }},
  };
  for (const Fact& f : facts) EXPECT_TRUE(f.holds(*this, f.name)) << f.name << ": " << f.fact;
}

TEST_F(ShipTemplates, CarriersTakeTheirSmallCraftInside) {
  const std::pair<const char*, std::vector<const char*>> bays[] = {
      {"Benedict", {"Striker", "MP52 Hornet", "ZX-Lindworm", "Strikeship"}},
      {"Kiriya", {"Striker", "MP52 Hornet", "ZX-Lindworm", "Strikeship"}},
      {"Saipan", {"Striker", "MP52 Hornet", "ZX-Lindworm", "Strikeship"}},
      {"Jump Carrier", {"Atlantis"}},
  };
  for (const auto& [carrier, craft] : bays) {
    const auto inside = internalDockClasses(carrier);
    for (const char* ship : craft) {
      EXPECT_TRUE(contains(inside, dockClass(ship))) << ship << " in " << carrier;
    }
  }
}

TEST_F(ShipTemplates, EveryShipHasAClassThatEveryStationDocks) {
  const std::vector<std::string> stations{"Small Station", "Medium Station", "Large Station", "Huge Station"};
  for (const auto& [name, data] : host.registries().ship_templates) {
    if (data->type == "station") continue;
    const std::string cls = dockClass(name);
    EXPECT_FALSE(cls.empty()) << name;
    // Docked CPU ships reload their missiles; player ships do not.
    EXPECT_EQ(record<DockingPort>(name)->value.auto_reload_missiles, data->type != "playership") << name;
    for (const auto& station : stations) {
      EXPECT_TRUE(contains(record<DockingBay>(station)->value.external_dock_classes, cls)) << name << " at " << station;
    }
  }
  for (const auto& station : stations) {
    EXPECT_TRUE(has<Physics>(station)) << station;
    EXPECT_TRUE(record<DockingBay>(station)->value.restock_missiles) << station;
  }
}

TEST_F(ShipTemplates, PlayerShipsHaveCrewedRoomsForEverySystem) {
  for (const auto& data : host.registries().player_ship_templates) {
    const std::string name = data->components.find<TypeName>()->value.type_name;
    SCOPED_TRACE(name);
    EXPECT_GT(data->repair_crew_count, 0);
    EXPECT_TRUE(has<Coolant>(name));
    EXPECT_TRUE(has<DockingPort>(name));
    EXPECT_GT(record<Reactor>(name)->value.max_energy, 0);
    std::set<std::string> housed;
    for (const auto& room : elements<InternalRooms>(name)) {
      if (room.system) housed.insert(*room.system);
    }
    EXPECT_EQ(housed, std::set<std::string>(th::SYSTEMS.begin(), th::SYSTEMS.end()));
    EXPECT_FALSE(record<InternalRooms>(name)->value.doors.empty());
  }
}

TEST_F(ShipTemplates, BasesHoldWhatTheirVariantsChange) {
  // A refit of a component that the stock template lacks would be lost on the variant.
  struct Base {
    const char* name;
    bool shields;
    bool missiles;
  };
  const Base bases[] = {
      {"Atlantis X23", true, true},
      {"Phobos T3", true, true},
      {"Cruiser", true, false},
      {"Tug", true, false},
      {"Dreadnought", true, true},
      {"Vedodoza Drone", true, false},
      {"Blockade Runner", true, true},
      {"Fighter", true, true},
      {"Adv. Gunship", false, true},
      {"MT52 Hornet", false, false},
      {"Piranha F8", true, true},
      {"Adder MK5", true, true},
      {"Adder MK4", true, false},
      {"Adder MK6", true, false},
      {"Vedodoza Breaker", false, true},
      {"Vedodoza Fighter", false, false},
      {"Starhammer II", true, true},
      {"Piranha F12", false, true},
      {"Battlestation", true, false},
      {"Weapons platform", false, false},
      {"Storm", false, true},
      {"WX-Lindworm", false, true},
      {"Garbage Freighter 3", true, false},
      {"Personnel Freighter 1", false, false},
      {"Equipment Freighter 2", false, false},
  };
  for (const Base& b : bases) {
    SCOPED_TRACE(b.name);
    EXPECT_TRUE(has<Hull>(b.name));
    EXPECT_TRUE(has<ImpulseEngine>(b.name));
    EXPECT_TRUE(has<ManeuveringThrusters>(b.name));
    EXPECT_TRUE(has<Shields>(b.name) || !b.shields);
    EXPECT_TRUE(has<MissileTubes>(b.name) || !b.missiles);
  }
}

TEST_F(ShipTemplates, JumpFreightersJumpAndFreightersSaySo) {
  for (const auto& [name, type] : expectedTemplates()) {
    if (name.find("Freighter") == std::string::npos) continue;
    EXPECT_EQ(has<JumpDrive>(name), name.find("Jump") != std::string::npos) << name;
    EXPECT_EQ(dockClass(name), "Corvette") << name;
  }
}

TEST_F(ShipTemplates, DisplayTextsComeFromTheCatalogue) {
  TestHost translated(HostOptions{.seed = 1}, {.stock_data = false});
  translated.catalogue().add("", "Adder MK5", "Natter V");
  translated.catalogue().add("class", "Starfighter", "Jaeger");
  loadModelData(translated);
  loadShipTemplates(translated);
  const auto& adder = translated.registries().findTemplate("Adder MK5")->components;
  EXPECT_EQ(adder.find<TypeName>()->value.type_name, "Adder MK5");
  EXPECT_EQ(adder.find<TypeName>()->value.localized, "Natter V");
  EXPECT_EQ(adder.find<DockingPort>()->value.classes->dock_class, "Jaeger");
  // The bays list the same translated class, so fighters still dock.
  const auto& bay = translated.registries().findTemplate("Benedict")->components.find<DockingBay>()->value;
  EXPECT_TRUE(contains(bay.internal_dock_classes, "Jaeger"));
}

TEST_F(ShipTemplates, EveryTemplateAppliesToItsCreationFunction) {
  Environment env(host);
  loadFactionDefinitions(env);
  for (const auto& [name, data] : host.registries().ship_templates) {
    Entity ship = data->type == "station"      ? env.SpaceStation()
                  : data->type == "playership" ? env.PlayerSpaceship()
                                               : env.CpuShip();
    EXPECT_EQ(ship.setTemplate(name), ship) << name;
    EXPECT_EQ(ship.getTypeName(), name);
  }
  EXPECT_TRUE(host.log().lines().empty()) << host.log().lines().front();
}

}  // namespace
}  // namespace tarnholm
