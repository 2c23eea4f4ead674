// The opening: the briefing, the readings near Camden, the chain link and the ambush it calls up.

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

// The box near Camden where the readings lie; strictly inside counts.
constexpr double kBoxWest = -60000;
constexpr double kBoxEast = -40000;
constexpr double kBoxNorth = -100000;
constexpr double kBoxSouth = -80000;

struct AmbushShip {
  std::string_view call_sign;
  double angle;
};
constexpr AmbushShip kNormalAmbush[] = {{"Link", 0}, {"Chain", 90}, {"Lock", 180}, {"Key", 270}};
constexpr AmbushShip kEasyAmbush[] = {{"Link", 0}, {"Lock", 120}, {"Coil", 240}};
constexpr AmbushShip kHardExtra[] = {{"Chain", 60}, {"Key", 180}, {"Bind", 300}};
constexpr double kAmbushDistance = 3000;

}  // namespace

void WhatThePellory::missionMessage(double) {
  if (!passed(plot1_time)) return;
  const std::string somerset = stationSomerset.getSectorName();
  storyLog("Magenta",
           format(_("goal-shipLog",
                    "Your duty this Christmas is to protect station Somerset in sector %s. Other missions may come "
                    "your way; dock with Somerset to hear more. Welcome to the London area, under the protection of "
                    "the navy."),
                  somerset));
  primaryOrders = format(_("orders-comms", "Protect Somerset in %s"), somerset);
  secondaryOrders = _("orders-comms", "Dock with Somerset");
  install(plot1, &WhatThePellory::camdenSensorReading, "camdenSensorReading");
}

void WhatThePellory::camdenSensorReading(double) {
  if (!player.isDocked(stationSomerset)) return;
  const std::string sector = readingsSector();
  storyLog("Magenta", format(_("ordersAudio-shipLog",
                               "Our sensors pick up unusual readings near station Camden, in sector %s. Take a look "
                               "and find out what is behind them."),
                             sector));
  playClip("sa_62_London1.ogg");
  secondaryOrders = format(_("orders-comms", "Investigate near station Camden in %s"), sector);
  install(plot1, &WhatThePellory::arriveA2, "arriveA2");
}

void WhatThePellory::arriveA2(double) {
  const Vec2 at = playerAt();
  if (!(at.x > kBoxWest && at.x < kBoxEast && at.y > kBoxNorth && at.y < kBoxSouth)) return;
  const double reach = random(10000, 12000);
  const Vec2 spot = at + vectorFromAngle(315, reach);
  marley_artifact = Artifact()
                        .setPosition(spot.x, spot.y)
                        .setModel("artifact2")
                        .allowPickup(false)
                        .setDescriptions(_("scienceDescription-artifact", "Rusty Chain Link"),
                                         _("scienceDescription-artifact", "Translucent but glowing rusty chain link"))
                        .setRadarSignatureInfo(0, 0, 0.9)
                        .setScanningParameters(1, 1);
  install(plot1, &WhatThePellory::scanMarleyArtifact, "scanMarleyArtifact");
}

void WhatThePellory::scanMarleyArtifact(double) {
  if (!marley_artifact.isScannedBy(player)) return;
  storyLog("Red", _("audio-shipLog",
                    "[Jacob Marley] Do you remember me, partner? We flew many missions together, until my station "
                    "of that name was blown apart. Now I am bound to drift through this space in chains of my own "
                    "making. Heed me while you still can."));
  playClip("sa_62_Marley1.ogg");
  plot1_time = getScenarioTime() + 10;
  install(plot1, &WhatThePellory::explosionDelay, "explosionDelay");
}

void WhatThePellory::explosionDelay(double) {
  if (!passed(plot1_time)) return;
  marley_artifact.explode();
  plot1_time = getScenarioTime() + 20;
  install(plot1, &WhatThePellory::marleyMob, "marleyMob");
}

void WhatThePellory::marleyMob(double) {
  if (!passed(plot1_time)) return;
  const Vec2 centre = playerAt();
  const double base = random(0, 360);
  marley_mob.clear();
  const auto spawn = [&](const AmbushShip& ship) {
    const double angle = base + ship.angle;
    const Vec2 at = centre + vectorFromAngle(angle, kAmbushDistance);
    marley_mob.push_back(
        enemyAt("Adder MK4", "Radadir", ship.call_sign, at).setRotation(angle + 180).orderAttack(player));
  };
  if (difficulty == 1) {
    for (const AmbushShip& ship : kNormalAmbush) spawn(ship);
  } else {
    for (const AmbushShip& ship : kEasyAmbush) spawn(ship);
    if (difficulty > 1) {
      for (const AmbushShip& ship : kHardExtra) spawn(ship);
    }
  }
  storyLog("Red", _("ordersAudio-shipLog",
                    "[Jacob Marley] Here come the chains that bind you, wearing the shape of Radadir ships. Break "
                    "them!"));
  playClip("sa_62_Marley2.ogg");
  secondaryOrders = _("orders-comms", "Defeat Radadirs");
  install(plot1, &WhatThePellory::destroyMarleyMob, "destroyMarleyMob");
}

void WhatThePellory::destroyMarleyMob(double) {
  if (countValid(marley_mob) > 0) return;
  player.addReputationPoints(50);
  storyLog("Red", format(_("ordersAudio-shipLog",
                           "[Jacob Marley] That fight was only a taste of what lies ahead. Go back to Somerset in %s "
                           "and make ready: three spirits will visit you before this night is over."),
                         stationSomerset.getSectorName()));
  playClip("sa_62_Marley3.ogg");
  secondaryOrders = _("orders-comms", "Dock with Somerset");
  removeGMFunction(GMChristmasPast);
  install(plot1, &WhatThePellory::startChristmasPast, "startChristmasPast");
}

}  // namespace tarnholm
