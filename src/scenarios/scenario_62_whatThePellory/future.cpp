// The future: a grid and a ring of nebulae around a centre near the City, three orbiting
// stations whose dockings call up Vedodoza fleets, faced once all three are docked and beaten.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_62_whatThePellory/difficulty_rows.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

using pellory::From;

constexpr std::string_view kFutureColour = "178,34,34";
constexpr Vec2 kCentreFromCity{5000, -5000};
constexpr std::array<Vec2, 8> kGridPoints{{{10000, 0},
                                           {-10000, 0},
                                           {0, 10000},
                                           {0, -10000},
                                           {-10000, -10000},
                                           {10000, -10000},
                                           {-10000, 10000},
                                           {10000, 10000}}};
constexpr double kRingRadius = 40000;
constexpr double kOrbitRadius = 2500;
constexpr double kTurnPerTick = 0.1;

struct FleetShip {
  std::string_view call_sign;
  Vec2 offset;
  From from;
};
constexpr FleetShip kGraveyardFleet[] = {{"Button", {0, 0}, From::all},
                                         {"Boot", {800, 0}, From::normal},
                                         {"Sheet", {-800, 0}, From::normal},
                                         {"Bed Curtain", {0, 800}, From::hard}};
constexpr FleetShip kCemeteryFleet[] = {{"Relent", {0, 0}, From::all},
                                        {"Ruin", {0, 800}, From::normal},
                                        {"Creditor", {0, -800}, From::normal},
                                        {"Delight", {-800, 0}, From::hard}};
constexpr FleetShip kNecropolisFleet[] = {
    {"Absent", {0, 0}, From::all}, {"Grief", {800, 800}, From::normal}, {"Tomb", {-800, -800}, From::hard}};

// A fleet of Vedodoza around the future's centre, each ship after the player ship.
template <std::size_t N>
std::vector<Entity> callUp(WhatThePellory& s, std::string_view template_name, const FleetShip (&fleet)[N]) {
  std::vector<Entity> ships;
  for (const FleetShip& row : fleet) {
    if (!pellory::brings(row.from, s.difficulty)) continue;
    ships.push_back(s.CpuShip()
                        .setTemplate(template_name)
                        .setFaction("Vedodoza")
                        .setCallSign(row.call_sign)
                        .setPosition(s.futx + row.offset.x, s.futy + row.offset.y)
                        .orderAttack(s.player));
  }
  return ships;
}

}  // namespace

void WhatThePellory::startChristmasFuture(double) {
  if (!player.isDocked(stationSomerset)) {
    secondaryOrders = _("orders-comms", "Dock with Somerset");
    return;
  }
  const std::string city = stationCity.getSectorName();
  storyLog("Magenta", format(_("ordersAudio-shipLog",
                               "We are glad you dealt with those Ghosts; they came out of nowhere. Our sensors kept "
                               "giving impossible readings even after the overhaul, so a level 5 diagnostic and "
                               "repair regimen is under way. Meanwhile, keep an eye on the City in sector %s."),
                             city));
  playClip("sa_62_London4.ogg");
  secondaryOrders = format(_("orders-comms", "Watch the City in %s"), city);
  const Vec2 centre = stationCity.getPosition().value_or(Vec2{}) + kCentreFromCity;
  futx = centre.x;
  futy = centre.y;
  future_effect_1_time = getScenarioTime() + 15;
  install(plot1, &WhatThePellory::futureEffect1, "futureEffect1");
}

void WhatThePellory::futureEffect1(double) {
  if (!passed(future_effect_1_time)) return;
  future_grid.assign({Nebula().setPosition(futx, futy)});
  future_effect_2_time = getScenarioTime() + 10;
  install(plot1, &WhatThePellory::futureEffect2, "futureEffect2");
}

void WhatThePellory::futureEffect2(double) {
  if (!passed(future_effect_2_time)) return;
  for (const Vec2& offset : kGridPoints) future_grid.push_back(Nebula().setPosition(futx + offset.x, futy + offset.y));
  future_effect_3_time = getScenarioTime() + 10;
  install(plot1, &WhatThePellory::futureEffect3, "futureEffect3");
}

void WhatThePellory::futureEffect3(double) {
  if (!passed(future_effect_3_time)) return;
  movingNebula.clear();
  for (int step = 0; step < 12; ++step) {
    const double angle = step * 30.0;
    const Vec2 at = Vec2{futx, futy} + vectorFromAngle(angle, kRingRadius);
    const Entity nebula = Nebula().setPosition(at.x, at.y);
    nebula.getOrCreate<CircleAngle>()->angle = angle;
    movingNebula.push_back(nebula);
  }
  // The ring's motion leaves the slot's name as it was.
  plot2.step = &WhatThePellory::moveNebula;
  future_effect_4_time = getScenarioTime() + 10;
  install(plot1, &WhatThePellory::futureEffect4, "futureEffect4");
}

void WhatThePellory::futureEffect4(double) {
  if (!passed(future_effect_4_time)) return;
  const auto station = [this](std::string_view call_sign, double angle) {
    const Vec2 at = Vec2{futx, futy} + vectorFromAngle(angle, kOrbitRadius);
    const Entity made = SpaceStation()
                            .setTemplate("Small Station")
                            .setFaction("Independent")
                            .setCallSign(call_sign)
                            .setPosition(at.x, at.y);
    made.getOrCreate<CircleAngle>()->angle = angle;
    return made;
  };
  stationGraveyard = station("Graveyard", 0);
  stationCemetery = station("Cemetery", 120);
  stationNecropolis = station("Necropolis", 240);
  storyLog(kFutureColour, _("shipLog", "Face your future"));
  ghostly_hint_time = getScenarioTime() + 120;
  graveyardList.clear();
  cemeteryList.clear();
  necropolisList.clear();
  plot3.step = &WhatThePellory::orbitStations;
  install(plot1, &WhatThePellory::futureCheck, "futureCheck");
}

void WhatThePellory::spawnGraveyard() {
  const std::vector<Entity> fleet = callUp(*this, "Vedodoza Drone", kGraveyardFleet);
  graveyardList.insert(graveyardList.end(), fleet.begin(), fleet.end());
  graveyardSpawned = true;
}

void WhatThePellory::spawnCemetery() {
  const std::vector<Entity> fleet = callUp(*this, "Vedodoza Scout", kCemeteryFleet);
  cemeteryList.insert(cemeteryList.end(), fleet.begin(), fleet.end());
  cemeterySpawned = true;
}

void WhatThePellory::spawnNecropolis() {
  const std::vector<Entity> fleet = callUp(*this, "Vedodoza Breaker", kNecropolisFleet);
  necropolisList.insert(necropolisList.end(), fleet.begin(), fleet.end());
  necropolisSpawned = true;
}

void WhatThePellory::futureCheck(double) {
  struct Haunt {
    Entity station;
    bool& docked;
    bool& spawned;
    const std::vector<Entity>& fleet;
    void (WhatThePellory::*spawn)();
  };
  const std::array<Haunt, 3> haunts{{
      {stationGraveyard, graveyardDocked, graveyardSpawned, graveyardList, &WhatThePellory::spawnGraveyard},
      {stationCemetery, cemeteryDocked, cemeterySpawned, cemeteryList, &WhatThePellory::spawnCemetery},
      {stationNecropolis, necropolisDocked, necropolisSpawned, necropolisList, &WhatThePellory::spawnNecropolis},
  }};
  for (const Haunt& haunt : haunts) {
    if (!player.isDocked(haunt.station)) continue;
    haunt.docked = true;
    if (haunt.spawned) {
      if (countValid(haunt.fleet) == 0) haunt.spawned = false;
    } else {
      (this->*haunt.spawn)();
    }
  }
  if (!(graveyardDocked && cemeteryDocked && necropolisDocked)) return;
  std::size_t left = 0;
  for (const Haunt& haunt : haunts) {
    if (haunt.spawned) left += countValid(haunt.fleet);
  }
  if (left == 0) install(plot1, &WhatThePellory::cleanFuture, "cleanFuture");
}

void WhatThePellory::cleanFuture(double) {
  storyLog(kFutureColour, _("shipLog", "You have faced your future"));
  plot2.step = nullptr;
  plot3.step = nullptr;
  for (const Entity station : {stationGraveyard, stationCemetery, stationNecropolis}) station.destroy();
  for (const Entity nebula : movingNebula) nebula.destroy();
  for (const Entity nebula : future_grid) nebula.destroy();
  install(plot1, &WhatThePellory::returnMsg1, "returnMsg1");
}

void WhatThePellory::moveNebula(double) {
  for (const Entity nebula : movingNebula) {
    CircleAngle* circle = nebula.get<CircleAngle>();
    if (!circle) continue;
    circle->angle += kTurnPerTick;
    if (circle->angle > 360) circle->angle -= 360;
    const Vec2 at = Vec2{futx, futy} + vectorFromAngle(circle->angle, kRingRadius);
    nebula.setPosition(at.x, at.y);
  }
}

void WhatThePellory::orbitStations(double) {
  for (const Entity station : {stationGraveyard, stationCemetery, stationNecropolis}) {
    CircleAngle* circle = station.get<CircleAngle>();
    if (!circle) continue;
    circle->angle -= kTurnPerTick;
    if (circle->angle < 0) circle->angle += 360;
    const Vec2 at = Vec2{futx, futy} + vectorFromAngle(circle->angle, kOrbitRadius);
    station.setPosition(at.x, at.y);
  }
  if (passed(ghostly_hint_time) && !ghostly_hint_sent) {
    storyLog(kFutureColour, _("shipLog", "Dock with Graveyard, Cemetery and Necropolis."));
    ghostly_hint_sent = true;
  }
}

}  // namespace tarnholm
