// The fixed world: thirty-one stations, the nebula clouds, the asteroid arc and the player ship.
#include <array>

#include "libs/mission_kit/arc_objects.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

struct StationRow {
  std::string_view call_sign;
  std::string_view template_name;
  Vec2 at;
  /// Keeps the dialogue of its template in place of the mission's.
  bool standard_dialogue = false;
  std::string_view science = {};
  Entity WhatThePellory::*handle = nullptr;
};

using P = WhatThePellory;
constexpr std::string_view kSmall = "Small Station";
constexpr std::string_view kMedium = "Medium Station";
constexpr std::string_view kLarge = "Large Station";

const StationRow kStations[] = {
    {"Bedlam", kSmall, {27333, 54000}, false, {}, &P::stationBedlam},
    {"Tavistock", kSmall, {-33111, -68222}},
    {"Cornhill", kSmall, {78667, -20444}},
    {"Camden", kLarge, {-65556, -82667}, false, {}, &P::stationCamden},
    {"City", "Huge Station", {82889, -10444}, false, {}, &P::stationCity},
    {"Somerset", kLarge, {500, -10000}, false, {}, &P::stationSomerset},
    {"Millbank", kMedium, {-35000, 48000}, false, {}, &P::stationMillbank},
    {"Change", kMedium, {85333, -21111}},
    {"Devonshire", kSmall, {-82000, -59000}},
    {"Cavendish", kSmall, {-77000, -36000}},
    {"Foundling", kSmall, {-5000, -63000}, true, "Medical research and support"},
    {"Soho", kSmall, {-40000, -28000}},
    {"Grosvenor", kSmall, {-92000, -12000}},
    {"Pentonville", kSmall, {50, -78000}},
    {"Covent", kSmall, {-15000, -14000}, true, "Hydroponics and plant life"},
    {"Cheshire", kSmall, {23000, -23000}, false, "Cheese, food, drink"},
    {"Southwark", kMedium, {52000, 19000}},
    {"Lambeth", kMedium, {22000, 51000}},
    {"Borough", kSmall, {38500, 40500}},
    {"Chelsea", kSmall, {-53000, 81500}},
    {"Tower", kMedium, {118000, 3000}},
    {"Cripplegate", kSmall, {60500, -50500}},
    {"Holborn", kMedium, {25000, -46000}},
    {"Bloomsbury", kSmall, {-50, -57000}},
    {"Spitalfields", kMedium, {117000, -39000}},
    {"Bishopsgate", kSmall, {101000, -32000}},
    {"Moorgate", kSmall, {82000, -40000}},
    {"Westminster", kMedium, {-36000, 51000}},
    {"Buckingham", kMedium, {-68000, 33000}},
    {"Kensington", kSmall, {-108000, 35000}},
    {"Aldgate", kSmall, {115000, -19000}},
};

// A cloud west of the river's north-south reach, and two far to the north-west, west of Camden.
constexpr std::array<Vec2, 37> kNebulae{{
    {-44444, 31556},   {-40667, 32889},   {-37778, 25111},   {-42667, 20222},  {-39333, 18667},  {-50222, 23556},
    {-56444, 27778},   {-61333, 30889},   {-50889, 30667},   {-63778, 19111},  {-65333, 13333},  {-70889, 9778},
    {-74444, 13111},   {-82222, 19333},   {-90000, 22444},   {-74444, 19778},  {-69333, 18889},  {-90000, 8444},
    {-97333, 10667},   {-110000, 13333},  {-120444, 16222},  {-106222, 8000},  {-98444, 3556},   {-104222, -4222},
    {-113111, -12222}, {-108444, -8889},  {-112667, -222},   {-119333, 8667},  {-124222, 4000},  {-118000, -6889},
    {-122444, -16000}, {-126444, -10222}, {-126889, -3333},  {-126000, 11333}, {-127111, 20889}, {-100111, -80889},
    {-90111, -80000},
}};

constexpr double kStartingReputation = 77;

}  // namespace

void WhatThePellory::createStations() {
  station_list.clear();
  for (const StationRow& row : kStations) {
    const Entity station = SpaceStation()
                               .setTemplate(row.template_name)
                               .setFaction(stationFaction)
                               .setCallSign(row.call_sign)
                               .setPosition(row.at.x, row.at.y);
    if (!row.standard_dialogue) {
      station.setCommsScript("").setCommsFunction(
          [this](Entity source, Entity target) { commsStation(source, target); });
    }
    if (!row.science.empty()) station.setDescription(_("scienceDescription-station", row.science));
    if (row.handle) this->*row.handle = station;
    station_list.push_back(station);
  }
}

void WhatThePellory::createNebulae() {
  for (const Vec2& at : kNebulae) Nebula().setPosition(at.x, at.y);
}

void WhatThePellory::createRandomAlongArc(const ObjectFactory& object_type, double amount, double x, double y,
                                          double distance, double startArc, double endArcClockwise, double randomize) {
  tarnholm::createRandomAlongArc(*this, {.make = object_type,
                                         .amount = amount,
                                         .centre = {x, y},
                                         .distance = distance,
                                         .randomize = randomize,
                                         .start_arc = startArc,
                                         .end_arc = endArcClockwise,
                                         .then = [this](Entity asteroid) {
                                           if (!isObjectType(asteroid, "Asteroid")) return;
                                           asteroid.setSize(random(10, 800));
                                           const Vec2 at = asteroid.getPosition().value_or(Vec2{});
                                           for (int beside = 0; beside < 2; ++beside) {
                                             const double dx = random(-500, 500);
                                             const double dy = random(-500, 500);
                                             const double size = random(10, 800);
                                             VisualAsteroid().setPosition(at.x + dx, at.y + dy).setSize(size);
                                           }
                                         }});
}

void WhatThePellory::createPlayer() {
  player = PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Repulse").setCallSign("ZUR Ereduvi");
  player.addReputationPoints(kStartingReputation);
}

}  // namespace tarnholm
