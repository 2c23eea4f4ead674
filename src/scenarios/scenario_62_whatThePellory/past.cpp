// The past: the hopping escape pod near Millbank, the station Fezziwig formed from nebulae, the
// Dizede fleet, and the freighter Belle to be brought safely to Fezziwig.
#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_62_whatThePellory/difficulty_rows.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

constexpr double kNearMillbank = 15000;
constexpr double kPodHop = 2500;
// A scan this close to the midpoint moves the spot off it, clear of Millbank.
constexpr double kSpotTooClose = 1000;
constexpr double kSpotShift = 3000;
constexpr double kPodArrives = 100;
constexpr double kBelleArrives = 1000;

using pellory::From;

struct DifficultyRow {
  std::string_view call_sign;
  double angle;
  From from;
};
constexpr DifficultyRow kFezFleet[] = {
    {"Ali Babba", -10, From::all}, {"Valentine", 10, From::all}, {"Orson", -30, From::normal},
    {"Groom", 30, From::normal},   {"Genii", 0, From::hard},     {"Parrot", -20, From::hard},
    {"Friday", 20, From::hard}};
constexpr double kFezFleetDistance = 5000;

struct BelleAttacker {
  DifficultyRow row;
  bool attacks;
};
constexpr BelleAttacker kBelleAttackers[] = {{{"Idol", -10, From::all}, true},
                                             {{"Gold", 10, From::all}, false},
                                             {{"Poverty", 0, From::normal}, true},
                                             {{"Wealth", -20, From::hard}, true},
                                             {{"Contract", 20, From::hard}, false}};
constexpr double kBelleStart = 20000;
constexpr double kAttackersStart = 24000;

}  // namespace

void WhatThePellory::startChristmasPast(double) {
  if (!player.isDocked(stationSomerset)) return;
  const std::string millbank = stationMillbank.getSectorName();
  storyLog("Magenta", format(_("ordersAudio-shipLog",
                               "Whatever was out there in sector %s, you seem to have dealt with it: the readings are "
                               "gone. Now we see an unusually high level of chroniton particles near station "
                               "Millbank in sector %s. We recommend you take a look."),
                             readingsSector(), millbank));
  playClip("sa_62_London2.ogg");
  secondaryOrders = format(_("orders-comms", "Investigate chroniton particles near station Millbank in %s"), millbank);
  install(plot1, &WhatThePellory::arriveNearMillbank, "arriveNearMillbank");
}

void WhatThePellory::arriveNearMillbank(double) {
  if (distance(player, stationMillbank) >= kNearMillbank) return;
  const Vec2 millbank = stationMillbank.getPosition().value_or(Vec2{});
  smx = millbank.x;
  smy = millbank.y;
  const double angle = random(0, 360);
  const Vec2 at = millbank + vectorFromAngle(angle, kPodHop);
  pastArt = Artifact()
                .setPosition(at.x, at.y)
                .setModel("artifact3")
                .allowPickup(false)
                .setDescriptions(_("scienceDescription-artifact", "Tiny escape pod"),
                                 _("scienceDescription-artifact", "Tiny escape pod from a previous generation"))
                .setRadarSignatureInfo(0, 0.9, 0)
                .setScanningParameters(2, 1);
  hop_time = getScenarioTime() + 1;
  install(plot2, &WhatThePellory::pastArtScan, "pastArtScan");
  install(plot1, &WhatThePellory::hopArt, "hopArt");
}

void WhatThePellory::hopArt(double) {
  if (!passed(hop_time)) return;
  const double angle = random(0, 360);
  const Vec2 at = Vec2{smx, smy} + vectorFromAngle(angle, kPodHop);
  pastArt.setPosition(at.x, at.y);
  hop_time = getScenarioTime() + 1;
}

void WhatThePellory::pastArtScan(double) {
  if (!pastArt.isScannedByFaction("Diver Uvud")) return;
  const Vec2 at = playerAt();
  fezx = (at.x + smx) / 2;
  fezy = (at.y + smy) / 2;
  if (distance(player, fezx, fezy) < kSpotTooClose) {
    fezx += kSpotShift;
    fezy += kSpotShift;
    wfv = "alternate fez";
  }
  install(plot1, &WhatThePellory::fezEffect, "fezEffect");
  install(plot2, &WhatThePellory::podToFez, "podToFez");
  pod_to_fez_time = getScenarioTime() + 1;
}

void WhatThePellory::podToFez(double) {
  if (!passed(pod_to_fez_time)) return;
  if (stationFezziwig.isValid() && pastArt.isValid() && distance(pastArt, stationFezziwig) < kPodArrives) {
    pastArt.destroy();
    install(plot2, nullptr, "");
    return;
  }
  if (const std::optional<Vec2> pod = pastArt.getPosition()) {
    pastArt.setPosition((pod->x + fezx) / 2, (pod->y + fezy) / 2);
  }
  pod_to_fez_time = getScenarioTime() + 1;
}

void WhatThePellory::fezEffect(double) {
  fez_nebulae.clear();
  fez_nebulae.push_back(Nebula().setPosition(fezx, fezy));
  fez_2_timer = getScenarioTime() + 3;
  install(plot1, &WhatThePellory::fez2Effect, "fez2Effect");
}

void WhatThePellory::fez2Effect(double) {
  if (!passed(fez_2_timer)) return;
  for (const Vec2 offset : {Vec2{0, 5000}, Vec2{5000, 0}, Vec2{0, -5000}, Vec2{-5000, 0}}) {
    fez_nebulae.push_back(Nebula().setPosition(fezx + offset.x, fezy + offset.y));
  }
  fez_3_time = getScenarioTime() + 3;
  install(plot1, &WhatThePellory::fez3Effect, "fez3Effect");
}

void WhatThePellory::fez3Effect(double) {
  if (!passed(fez_3_time)) return;
  stationFezziwig = SpaceStation()
                        .setTemplate("Small Station")
                        .setFaction("Diver Uvud")
                        .setCallSign("Fezziwig")
                        .setPosition(fezx, fezy);
  fez_welcome_time = getScenarioTime() + 5;
  install(plot1, &WhatThePellory::fezWelcomeMessage, "fezWelcomeMessage");
}

void WhatThePellory::fezWelcomeMessage(double) {
  if (!passed(fez_welcome_time)) return;
  storyLog("Blue", _("audio-shipLog",
                     "Welcome, Scrooge, to the Christmases of your past. Look around you: you knew this place once."));
  playClip("sa_62_Child1.ogg");
  fez_fleet_time = getScenarioTime() + 7;
  install(plot1, &WhatThePellory::fezFleet, "fezFleet");
}

void WhatThePellory::fezFleet(double) {
  if (!passed(fez_fleet_time)) return;
  const Vec2 centre = playerAt();
  startAngle = random(35, 55);
  fezList.clear();
  for (const DifficultyRow& row : kFezFleet) {
    if (!pellory::brings(row.from, difficulty)) continue;
    const double angle = startAngle + row.angle;
    const Vec2 at = centre + vectorFromAngle(angle, kFezFleetDistance);
    fezList.push_back(
        enemyAt("WX-Lindworm", "Dizede", row.call_sign, at).setRotation(angle + 180).orderAttack(player));
  }
  install(plot1, &WhatThePellory::destroyFezFleet, "destroyFezFleet");
}

void WhatThePellory::destroyFezFleet(double) {
  if (countValid(fezList) > 0) return;
  player.addReputationPoints(50);
  storyLog("Blue", format(_("ordersAudio-shipLog",
                            "Belle has come, the one you held dearest. See that she reaches Fezziwig in sector %s "
                            "safely."),
                          stationFezziwig.getSectorName()));
  playClip("sa_62_Child2.ogg");
  belleAngle = random(170, 190);
  const Vec2 at = Vec2{fezx, fezy} + vectorFromAngle(belleAngle, kBelleStart);
  friendBelle = CpuShip()
                    .setTemplate("Goods Freighter 3")
                    .setFaction("Diver Uvud")
                    .setCallSign("Belle")
                    .setPosition(at.x, at.y)
                    .setRotation(belleAngle + 180)
                    .orderDock(stationFezziwig)
                    .setScannedByFaction("Diver Uvud", true);
  secondaryOrders = _("orders-comms", "Protect Belle");
  belle_nemesis_time = getScenarioTime() + 10;
  install(plot1, &WhatThePellory::belleNemesis, "belleNemesis");
}

void WhatThePellory::belleNemesis(double) {
  if (!passed(belle_nemesis_time)) return;
  belleList.clear();
  for (const BelleAttacker& attacker : kBelleAttackers) {
    if (!pellory::brings(attacker.row.from, difficulty)) continue;
    const double angle = belleAngle + attacker.row.angle;
    const Vec2 at = Vec2{fezx, fezy} + vectorFromAngle(angle, kAttackersStart);
    const Entity ship = enemyAt("MT52 Hornet", "Dizede", attacker.row.call_sign, at).setRotation(angle + 180);
    if (attacker.attacks) {
      ship.orderAttack(friendBelle);
    } else {
      ship.orderRoaming();
    }
    belleList.push_back(ship);
  }
  install(plot1, &WhatThePellory::destroyBelleFleet, "destroyBelleFleet");
}

void WhatThePellory::destroyBelleFleet(double) {
  if (!friendBelle.isValid()) {
    declare(_("msgMainscreen",
              "Belle, your dearest love, was destroyed because you did not protect her. The anguish of the crew of %s "
              "led to a failure of the environmental systems, and everyone aboard suffocated"),
            "Dizede");
    return;
  }
  const bool arrived = stationFezziwig.isValid() && distance(friendBelle, stationFezziwig) < kBelleArrives;
  if (countValid(belleList) > 0 && !arrived) return;
  player.addReputationPoints(50);
  storyLog("Blue", _("ordersAudio-shipLog",
                     "You kept Belle safe, as you once failed to. Somerset is waiting for you now."));
  playClip("sa_62_Child3.ogg");
  secondaryOrders = _("orders-comms", "Dock with Somerset");
  removeGMFunction(GMChristmasPresent);
  stationFezziwig.destroy();
  for (const Entity nebula : fez_nebulae) nebula.destroy();
  friendBelle.destroy();
  install(plot1, &WhatThePellory::startChristmasPresent, "startChristmasPresent");
}

}  // namespace tarnholm
