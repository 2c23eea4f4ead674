// The main plot: patrol legs with their side-plot triggers and harassment raids, the clean-up,
// the defence of Utopia Planitia, the stronghold and defeat; and the nuisance raid of leg 2.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

std::size_t countAll(std::initializer_list<const std::vector<Entity>*> lists) {
  std::size_t count = 0;
  for (const std::vector<Entity>* list : lists) count += countValid(*list);
  return count;
}

}  // namespace

bool PatrolDuty::patrolStationLost() {
  const std::array<std::pair<Entity, std::string_view>, 3> stations{{
      {stationVelmora, "Velmora station destroyed"},
      {stationUtopiaPlanitia, "Utopia Planitia station destroyed"},
      {stationTesquith, "Tesquith station destroyed"},
  }};
  bool lost = false;
  for (const auto& [station, message] : stations) {
    if (station.isValid()) continue;
    globalMessage(_("msgMainscreen", message));
    defeatTimer = 15;
    plot1 = &PatrolDuty::defeated;
    lost = true;
  }
  return lost;
}

void PatrolDuty::countLeg(Entity ship, int& counter, int other1, int other2) {
  if (counter < other1 || counter < other2) {
    ++counter;
    ship.addReputationPoints(1);
  }
  if (counter == other1 && counter == other2) {
    ++counter;
    ship.addReputationPoints(1);
  }
  if (counter >= patrolGoal) patrolComplete = true;
  if (counter > highestPatrolLeg) highestPatrolLeg = counter;
}

void PatrolDuty::patrolVelmoraUtopiaPlanitiaTesquith(double delta) {
  if (highestConcurrentPlayerCount > 0) patrolStationLost();
  playerCount = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    const std::optional<Entity> found = getPlayerShip(slot);
    if (found && found->isValid()) {
      const Entity ship = *found;
      patrol::PatrolShipFields& f = fieldsOf(ship);
      if (ship.isDocked(stationVelmora)) {
        countLeg(ship, f.patrolLegVelmora, f.patrolLegUtopiaPlanitia, f.patrolLegTesquith);
      } else if (ship.isDocked(stationUtopiaPlanitia)) {
        countLeg(ship, f.patrolLegUtopiaPlanitia, f.patrolLegVelmora, f.patrolLegTesquith);
      } else if (ship.isDocked(stationTesquith)) {
        countLeg(ship, f.patrolLegTesquith, f.patrolLegVelmora, f.patrolLegUtopiaPlanitia);
      }
      ++playerCount;
    }
    legTriggers();
    if (patrolComplete) plot1 = &PatrolDuty::afterPatrol;
  }
  if (playerCount == 0 && highestConcurrentPlayerCount > 0) victory("Radadir");
  harass(delta);
}

void PatrolDuty::legTriggers() {
  const bool longer = missionLength > 1;
  if (highestPatrolLeg == 2 && nuisanceSpawned == Marker::unset) {
    nuisanceSpawned = Marker::ready;
    nuisanceTimer = random(30, 90);
    plot2 = &PatrolDuty::nuisance;
    removeGMButton("Start plot 2 sick Kojak");
  }
  if (highestPatrolLeg == 3 && longer && attack3spawned == Marker::unset) {
    attack3spawned = Marker::ready;
    plot8 = &PatrolDuty::attack3;
    removeGMButton("Strt plot 8 Sheila dies");
  }
  if (highestPatrolLeg == 4 && longer && attack4spawned == Marker::unset) {
    attack4spawned = Marker::ready;
    attack4Timer = random(20, 50);
    plot9 = &PatrolDuty::attack4;
    removeGMButton("Start plot 9 ambush");
  }
  if (highestPatrolLeg == 5 && incursionSpawned == Marker::unset) {
    incursionSpawned = Marker::ready;
    incursionTimer = random(30, 90);
    plot3 = &PatrolDuty::incursion;
    removeGMButton("Start p 3 McNabbit ride");
  }
  if (highestPatrolLeg == 6 && longer && attack5spawned == Marker::unset) {
    attack5spawned = Marker::ready;
    attack5Timer = random(20, 50);
    plot10 = &PatrolDuty::attack5;
    removeGMButton("Start plot 10 ambush");
  }
  if (highestPatrolLeg == 7 && attack1spawned == Marker::unset) {
    attack1spawned = Marker::ready;
    attack1Timer = random(40, 120);
    plot4 = &PatrolDuty::attack1;
    removeGMButton("St p4 Lisbon's stowaway");
  }
  if (highestPatrolLeg == 8 && attack2spawned == Marker::unset) {
    attack2spawned = Marker::ready;
    plot5 = &PatrolDuty::attack2;
    removeGMButton("Start plot 5");
  }
}

void PatrolDuty::harass(double delta) {
  sporadicHarassTimer -= delta;
  if (sporadicHarassTimer >= 0) return;
  const Entity station = patrolStationList[static_cast<std::size_t>(scriptIrandom(1, 3) - 1)];
  // With no ship in play the raid has no one to be placed against and waits for the next turn.
  if (const std::optional<Entity> target = closestPlayerTo(*this, station, {.last_slot = kSlots})) {
    const Vec2 at = *target->getPosition();
    const double angle = random(0, 360);
    const Vec2 offset = vectorFromAngle(angle, target->getLongRangeRadarRange() + 1000);
    const std::vector<Entity> fleet = spawnEnemies(at.x + offset.x, at.y + offset.y, enemy_power);
    const int order = scriptIrandom(1, 3);
    for (const Entity ship : fleet) {
      if (order == 1) ship.orderAttack(*target);
      if (order == 2) ship.orderAttack(station);
    }
  }
  const double less = random(1, 60);
  sporadicHarassTimer = delta + sporadicHarassInterval - 30 * mission.difficultyLevel() - less;
}

void PatrolDuty::nuisance(double delta) {
  if (minerUpgrade) plot2 = nullptr;
  if (nuisanceSpawned == Marker::ready) {
    nuisanceSpawned = Marker::done;
    if (const std::optional<Vec2> at = stationVelmora.getPosition()) {
      velmorax = at->x;
      velmoray = at->y;
    }
    const int dx = irandom(20000, 30000);
    const int dy = irandom(20000, 30000);
    nuisanceList = spawnEnemies(velmorax + dx, velmoray + dy, 0.4, "Radadir");
    patrol::flyAllTowards(nuisanceList, velmorax, velmoray);
  }
  nuisanceTimer -= delta;
  if (nuisanceTimer < 0 && !nuisanceHelp) {
    nuisanceHelp = true;
    if (const std::optional<Entity> ship = closestPlayerTo(*this, stationVelmora, {.last_slot = kSlots})) {
      setHolder(Audio::velmoraSensor, *ship);
      sendAudio(stationVelmora, *ship, Audio::velmoraSensor,
                _("Velmora1Audio-shipLog",
                  "[VLMRSNSR003](Velmora sensor technician) Our long range sensors show enemies approaching"));
    }
  }
  if (countValid(nuisanceList) == 0 && !nuisanceAward) {
    nuisanceAward = true;
    if (const std::optional<Entity> first = getPlayerShip(-1)) first->addReputationPoints(25);
    sickMinerTimer = random(90, 120);
    plot2 = &PatrolDuty::sickMiner;
  }
}

void PatrolDuty::afterPatrol(double) {
  patrolStationLost();
  // A raid that never started has an empty list and adds nothing.
  const std::size_t enemies = countAll({&nuisanceList, &incursionList, &attack1list, &attack2list, &attack3list});
  primaryOrders = format(_("orders-comms", "Rid the area of remaining enemies. Combined sensors show %i ships"),
                         static_cast<int>(enemies));
  if (!afterPatrolOrdersSent) {
    afterPatrolOrdersSent = true;
    for (const Entity ship : PlayerSlots(*this)) {
      ship.addToShipLog(
          format(_("orders-shipLog",
                   "Your patrol docking duties are complete, but enemy ships remain: the combined sensors of the "
                   "area stations read %i of them. Keep docking to repair and replenish as you need. You are still "
                   "charged with protecting Velmora, Tesquith and Utopia Planitia."),
                 static_cast<int>(enemies)),
          "Magenta");
    }
  }
  if (enemies > 0) return;
  if (missionLength > 3) {
    for (const Entity ship : slotShips(*this, kSlots)) {
      ship.addToShipLog(_("UPlanitia1Orders-shipLog", "Stop patrol and Defend Utopia Planitia"), "Magenta");
    }
    const std::optional<Entity> closest = closestPlayerTo(*this, stationUtopiaPlanitia, {.last_slot = kSlots});
    if (closest) {
      setHolder(Audio::defendUtopia, *closest);
      sendAudio(stationUtopiaPlanitia, *closest, Audio::defendUtopia,
                _("UPlanitia1Audio-shipLog",
                  "[UTPLNT441](Utopia Planitia) Our long range sensors show a number of enemy ships approaching. "
                  "Cease patrolling other stations and defend station Utopia Planitia"));
      stationUtopiaPlanitia.sendCommsMessage(
          *closest, _("UPlanitia1Audio-incCall",
                      "Our long range sensors show a number of enemy ships approaching. Cease patrolling other "
                      "stations and defend station Utopia Planitia"));
    }
    primaryOrders = _("UPlanitia1AudioOrders-comms", "Defend Utopia Planitia");
    waveDelayTimer = 120;
    longWave = 0;
    plot1 = &PatrolDuty::defendUtopia;
    removeGMButton("Skip to defend U.P.");
    return;
  }
  playSoundFile("audio/scenario/54/sa_54_AuthMBVictory.ogg");
  victory("Diver Uvud");
}

void PatrolDuty::defendUtopia(double delta) {
  if (!stationUtopiaPlanitia.isValid()) {
    globalMessage(_("msgMainscreen", "Utopia Planitia station destroyed"));
    defeatTimer = 15;
    plot1 = &PatrolDuty::defeated;
  }
  waveDelayTimer -= delta;
  if (waveDelayTimer >= 0) return;
  // A wave: its offsets from the shipyard's stored position, its danger and the next countdown.
  const auto wave = [&](std::size_t index, std::array<int, 2> dx, std::array<int, 2> dy, double danger, double wait) {
    const int x = irandom(dx[0], dx[1]);
    const int y = irandom(dy[0], dy[1]);
    longWaveLists[index] = spawnEnemies(utopiaPlanitiax + x, utopiaPlanitiay + y, danger, "Radadir");
    patrol::flyAllTowards(longWaveLists[index], utopiaPlanitiax, utopiaPlanitiay);
    waveDelayTimer = delta + wait;
    ++longWave;
  };
  switch (longWave) {
    case 0: wave(0, {30000, 40000}, {-5000, 5000}, 0.5, 120); break;
    case 1: wave(1, {-40000, -30000}, {-5000, 5000}, 0.5, 120); break;
    case 2:
      waveDelayTimer = delta + 120;
      if (countAll({&longWaveLists[0], &longWaveLists[1]}) > 0) break;
      if (const std::optional<Entity> closest = closestPlayerTo(*this, stationUtopiaPlanitia, {.last_slot = kSlots})) {
        setHolder(Audio::utopiaBreak, *closest);
        sendAudio(stationUtopiaPlanitia, *closest, Audio::utopiaBreak,
                  _("UPlanitia2Audio-shipLog",
                    "[UTPLNT477](Utopia Planitia) You have taken care of the closest enemies. Our extreme range "
                    "sensors show more, but they should not arrive for a couple of minutes"));
      }
      for (const Entity ship : slotShips(*this, kSlots)) {
        ship.addToShipLog(_("UPlanitia2Audio-shipLog", "Nearest ships cleared. More to come shortly"), "Magenta");
      }
      longWave = 3;
      break;
    case 3: wave(2, {-10000, 10000}, {30000, 40000}, 1, 120); break;
    case 4: wave(3, {-10000, 10000}, {30000, 40000}, 2, 300); break;
    case 5: wave(4, {-10000, 10000}, {30000, 40000}, 1, 120); break;
    default:
      if (countAll({&longWaveLists[2], &longWaveLists[3], &longWaveLists[4]}) > 0) break;
      if (mission.difficultyLevel() > 1) {
        plot1 = &PatrolDuty::destroyEnemyStronghold;
        removeGMButton("Skip to destroy S.C.");
      } else {
        victory("Diver Uvud");
      }
  }
}

void PatrolDuty::destroyEnemyStronghold(double delta) {
  const auto reinforce = [this](double danger) {
    strongholdDefense = spawnEnemies(scarletx - 5000, scarlety - 5000, danger, "Radadir");
    for (const Entity ship : strongholdDefense) ship.orderDefendTarget(stationScarletCitadel);
    strongholdOffense = spawnEnemies(scarletx - 8000, scarlety - 8000, danger, "Radadir");
    const std::optional<Entity> target = closestPlayerTo(*this, stationScarletCitadel, {.last_slot = kSlots});
    // Without a player ship in play the attackers roam.
    if (target) {
      for (const Entity ship : strongholdOffense) ship.orderAttack(*target);
    }
    return target;
  };
  if (!lateEnemies) {
    lateEnemies = true;
    scarletx = random(120000, 200000);
    scarlety = random(120000, 200000);
    stationScarletCitadel = SpaceStation();
    stationScarletCitadel.setTemplate("Medium Station");
    stationScarletCitadel.setFaction("Radadir");
    stationScarletCitadel.setCommsScript("");
    stationScarletCitadel.setCommsFunction([this](Entity source, Entity target) { commsStation(source, target); });
    stationScarletCitadel.setPosition(scarletx, scarlety);
    stationScarletCitadel.setCallSign("Scarlet Citadel");
    constexpr double wpRadius = 3000;
    constexpr std::array<std::pair<double, std::string_view>, 4> kPlatforms{
        {{0, "WP-13"}, {90, "WP-45"}, {180, "WP-33"}, {270, "WP-57"}}};
    for (const auto& [angle, call_sign] : kPlatforms) {
      const Vec2 offset = vectorFromAngle(angle, wpRadius);
      CpuShip()
          .setFaction("Radadir")
          .setTemplate("Defense platform")
          .setPosition(scarletx + offset.x, scarlety + offset.y)
          .setCallSign(call_sign);
    }
    const std::string sector = stationScarletCitadel.getSectorName();
    if (const std::optional<Entity> target = reinforce(1)) {
      target->addToShipLog(format(_("strongHold-shipLog",
                                    "Enemy base nearby located in sector %s. Fleet assembled "
                                    "near Utopia Planitia to assist if needed. Destroy base."),
                                  sector),
                           "Magenta");
    }
    posse = spawnEnemies(utopiaPlanitiax, utopiaPlanitiay + 8000, 2, "Diver Uvud");
    primaryOrders = format(_("strongHoldOrders-comms", "Destroy enemy base in sector %s"), sector);
    for (const Entity ship : posse) {
      ship.orderStandGround();
      if (std::optional<std::string> name = tableRemoveRandom(*this, posseShipNames)) ship.setCallSign(*name);
    }
    scarletDanger = 1;
    scarletTimer = 300;
  }
  if (stationScarletCitadel.isValid()) {
    scarletTimer -= delta;
    if (scarletTimer < 0 && scarletDanger > 0) {
      scarletTimer = delta + 300;
      reinforce(scarletDanger);
      scarletDanger -= 0.1;
    }
  } else {
    victory("Diver Uvud");
  }
}

void PatrolDuty::defeated(double delta) {
  defeatTimer -= delta;
  if (defeatTimer < 0) victory("Radadir");
}

}  // namespace tarnholm
