#include <cstddef>

#include "data/ship_templates/ship_spec.h"

namespace tarnholm::stock {
namespace {

// `count` beams or tubes spread evenly around the hull, the first straight ahead.
template <class Mount>
std::vector<Mount> ring(std::size_t count, const Mount& mount) {
  std::vector<Mount> out;
  for (std::size_t i = 0; i < count; ++i) {
    Mount m = mount;
    m.direction = 360.0 * static_cast<double>(i) / static_cast<double>(count);
    out.push_back(m);
  }
  return out;
}

// Turrets in pairs, port and starboard by turns.
std::vector<Beam> broadsideTurrets(std::size_t count, const Beam& mount) {
  std::vector<Beam> out;
  for (std::size_t i = 0; i < count; ++i) {
    Beam b = mount;
    b.direction = b.turret_direction = (i / 2) % 2 == 0 ? -90.0 : 90.0;
    out.push_back(b);
  }
  return out;
}

}  // namespace

void defineCapitalShips(Host& host) {
  const std::vector<std::string_view> kSmallCraft{"Starfighter", "Frigate", "Corvette"};
  const ShipSpec kCapitalShips[] = {
      {.name = "Atlantis X23",
       .ship_class = "Corvette",
       .subclass = "Destroyer",
       .model = "battleship_destroyer_1_upgraded",
       .radar = "dread.png",
       .description = "A destroyer with four heavy shield segments, three beams and broadside tubes.",
       .hull = 100,
       .shields = {200, 200, 200, 200},
       .impulse = {.speed = 30, .turn = 3.5, .acceleration = 5},
       .beams = {{100, -20, 1500, 6, 8}, {100, 20, 1500, 6, 8}, {100, 180, 1500, 6, 8}},
       .tubes = {{-90, 'M', 10, kHoming | kHvli},
                 {-90, 'M', 10, kHoming | kHvli},
                 {90, 'M', 10, kHoming | kHvli},
                 {90, 'M', 10, kHoming | kHvli}},
       .ordnance = {.homing = 4, .hvli = 20},
       .ftl = {.jump_max = 50000, .jump_min = 5000}},
      {.name = "Starhammer II",
       .ship_class = "Corvette",
       .subclass = "Destroyer",
       .model = "battleship_destroyer_4_upgraded",
       .radar = "dread.png",
       .description = "A heavy destroyer with five shield segments, four forward beams and two forward "
                      "tubes.",
       .hull = 200,
       .shields = {400, 300, 150, 150, 300},
       .impulse = {.speed = 35, .turn = 6, .acceleration = 10},
       .beams = {{60, -10, 2000, 8, 11}, {60, 10, 2000, 8, 11}, {60, -20, 1500, 8, 11}, {60, 20, 1500, 8, 11}},
       .tubes = {{0, 'M', 10, kHoming | kEmp | kHvli}, {0, 'M', 10, kHoming | kEmp | kHvli}},
       .ordnance = {.homing = 4, .emp = 2},
       .ftl = {.jump_max = 50000, .jump_min = 5000}},
      {.name = "Jump Carrier",
       .ship_class = "Corvette",
       .subclass = "Freighter/Carrier",
       .model = "transport_4_2",
       .radar = "transport.png",
       .description = "An unarmed carrier whose jump drive takes the ships docked inside it across a "
                      "whole region.",
       .hull = 100,
       .shields = {50, 50},
       .impulse = {.speed = 50, .turn = 6, .acceleration = 10},
       .ftl = {.jump_max = 1000000, .jump_min = 5000},
       .external_docks = kSmallCraft,
       .internal_docks = kSmallCraft},
      {.name = "Dreadnought",
       .ship_class = "Dreadnought",
       .subclass = "Assault",
       .model = "battleship_destroyer_1_upgraded",
       .radar = "dread.png",
       .description = "A slow, massively shielded warship with beams on every forward quarter.",
       .hull = 70,
       .shields = {300, 300, 300, 300, 300},
       .impulse = {.speed = 30, .turn = 1.5, .acceleration = 2},
       .beams = {{90, -25, 1500, 6, 8}, {90, 25, 1500, 6, 8}, {60, -60, 1000, 8, 6}, {60, 60, 1000, 8, 6}},
       .missile_system = true},
      {.name = "Battlestation",
       .ship_class = "Dreadnought",
       .subclass = "Battlecruiser",
       .model = "Ender Battlecruiser",
       .radar = "battleship.png",
       .description = "A mobile fortress ringed with turreted beams, a base for smaller ships.",
       .hull = 70,
       .shields = {300, 300, 300, 300},
       .impulse = {.speed = 20, .turn = 1.5, .acceleration = 3},
       .beams = broadsideTurrets(12, {10, 0, 2500, 6, 4, 120, 0, 6}),
       .ftl = {.jump_max = 50000, .jump_min = 5000},
       .external_docks = kSmallCraft,
       .internal_docks = {"Starfighter"}},
      {.name = "Odin",
       .ship_class = "Dreadnought",
       .subclass = "Odin",
       .model = "space_station_2",
       .radar = "battleship.png",
       .description = "A moving fortress the size of a station: beams all round, a ring of tubes and a "
                      "jump drive.",
       .hull = 2000,
       .shields = {1200, 1200, 1200, 1200},
       .impulse = {.speed = 10, .turn = 1, .acceleration = 1},
       .beams = ring(16, Beam{90, 0, 3200, 3, 10}),
       .tubes = ring(16, Tube{0, 'M', 3, kHoming}),
       .ordnance = {.homing = 1000},
       .ftl = {.jump_max = 50000, .jump_min = 5000}},
      {.name = "Weapons platform",
       .ship_class = "No Class",
       .subclass = "Platform",
       .model = "space_cruiser_4",
       .radar = "cruiser.png",
       .description = "A stationary platform with six heavy beams; it barely turns.",
       .hull = 70,
       .shields = {120, 120, 120},
       .impulse = {.turn = 0.5},
       .beams = ring(6, Beam{30, 0, 4000, 1.5, 20})},
      {.name = "Defense platform",
       .ship_class = "No Class",
       .subclass = "Platform",
       .model = "space_station_4",
       .radar = "blip.png",
       .description = "A stationary guard post that holds its place and fires on all sides.",
       .hull = 150,
       .shields = {120, 120, 120, 120, 120, 120},
       .impulse = {.turn = 1},
       .beams = ring(6, Beam{30, 0, 1500, 1.5, 4})},
  };
  for (const ShipSpec& spec : kCapitalShips) defineShip(host, spec);
}

}  // namespace tarnholm::stock
