// The race itself: the start line, the racers' progress over the waypoints, the chasers, and the
// tests that end the game.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kStartLineReach = 5000;
constexpr double kWaypointReach = 1000;
constexpr int kLaps = 3;
constexpr std::string_view kShipLog = "race-shipLog";

// The log line for reaching each waypoint short of the finish, by the goal reached.
constexpr std::string_view kWaypointMet[] = {
    "Waypoint 1 met. Go to waypoint 2. Leg took %f seconds. You have completed %i %s. Lap took %f seconds.",
    "Waypoint 2 met. Go to waypoint 3. Leg took %f seconds. You have completed %i %s.",
    "Waypoint 3 met. Go to waypoint 4. Leg took %f seconds. You have completed %i %s.",
    "Waypoint 4 met. Go to waypoint 1. Leg took %f seconds. You have completed %i %s.",
};

// Name tags go to each of these crew positions that has a crew member.
struct NameTag {
  std::string_view position;
  std::string_view key;
};
constexpr NameTag kNameTags[] = {
    {"Helms", "name_tag_helm"}, {"Tactical", "name_tag_helm_tac"}, {"SinglePilot", "name_tag_helm_single"}};

const char* lapWord(int laps) { return laps == 1 ? "lap" : "laps"; }

}  // namespace

void CorvathRace::startLineCheck() {
  startLineCheckDone = true;
  raceTimer = 0;
  primaryOrders = _("raceOrders-comms", "Complete race. Win if possible.");
  player_start_list.clear();
  original_player_count = player_count;
  player_count = 0;
  std::vector<Entity> racers;
  for (const Entity p : slotShips(*this)) {
    if (distance(p, racePoint1x, racePoint1y) < kStartLineReach) {
      PlayerFields& fields = fieldsOf(p);
      fields.participant = "participant";
      fields.goal = 2;
      fields.laps = 0;
      fields.laptimer = 0;
      fields.legtimer = 0;
      p.addToShipLog(_("raceOrders-shipLog", "Go!"), "Red");
      player_start_list[p.getCallSign()] = p;
      p.onDestroyed([this, name = p.getCallSign()](Entity lost) {
        if (const auto* last = lost.get<PlayerFields>()) lost_racers[name] = *last;
      });
      ++player_count;
      racers.push_back(p);
    } else {
      // Missing the start forfeits the ship.
      p.destroy();
    }
  }
  playSoundFile(start_sound_file);
  for (int number = 1; number <= 4; ++number) zoneOf(number).setColor(0, 128, 0);
  droneList.emplace();
  droneOwners.clear();
  static constexpr std::string_view kAreas[] = {"wp2", "wp3", "wp4"};
  for (const Entity p : racers) {
    const std::string owner = p.getCallSign();
    for (int sequence = 1; sequence <= 4; ++sequence) {
      for (int area = 0; area < 3; ++area) {
        const Vec2 at = racePoint(area + 2);
        spawnTargetDrone(at.x, at.y, owner, kAreas[area], sequence);
      }
    }
  }
}

void CorvathRace::runRace(double delta) {
  if (stationTimer) stationTimer->setCallSign(format(_("race-", "Race Run Time %.2f"), raceTimer));
  raceTimer += delta;
  if (hazards && hazardDelay) {
    *hazardDelay -= 1;
    if (*hazardDelay < 0) {
      hazardDelay = hazardDelayReset;
      turnHazardRings();
    }
  }
  if (!follow_up_message) {
    if (player_count == 0) {
      abortRace();
    } else {
      sendPointsTable();
    }
  }
  for (const Entity p : slotShips(*this)) {
    const PlayerFields& fields = fieldsOf(p);
    if (fields.participant == "participant" && fields.laps.value_or(0) < kLaps) advanceRacer(p, delta);
  }
  endTests();
}

void CorvathRace::sendPointsTable() {
  follow_up_message = true;
  const std::string counts =
      player_count == original_player_count
          ? format(_(kShipLog, "With %i racers, we have the following points awarded for final race place:"), player_count)
          : format(_(kShipLog, "With %i racers remaining from the original %i registrants, we have the following "
                                      "points awarded for final race place:"),
                   player_count, original_player_count);
  std::string points;
  const auto row = race_tables::rewardRow(player_count);
  const auto places = race_tables::placeNames();
  for (std::size_t place = 0; place < row.size() && place < places.size() && row[place] > 0; ++place) {
    const std::string name = _(kShipLog, places[place]);
    points = place == 0 ? format("%s:%s", name, row[place]) : format("%s, %s:%s", points, name, row[place]);
  }
  for (const auto& [call_sign, p] : player_start_list) {
    if (!p.isValid()) continue;
    p.addToShipLog(_(kShipLog, "The race has begun!"), "Magenta");
    p.addToShipLog(counts, "Magenta");
    p.addToShipLog(points, "Magenta");
  }
}

void CorvathRace::advanceRacer(Entity p, double delta) {
  PlayerFields& fields = fieldsOf(p);
  fields.laptimer += delta;
  fields.legtimer += delta;
  if (chasers && !fields.chaser && fields.laps == 1) sendChasers(p, fields);
  for (const NameTag& tag : kNameTags) {
    if (p.hasPlayerAtPosition(tag.position)) {
      p.addCustomInfo(tag.position, tag.key,
                      format(_("race-tabHelms&Tactical&Singlepilot", "%s in %s"), p.getCallSign(), p.getSectorName()));
    }
  }
  const int goal = fields.goal.value_or(2);
  if (distance(p, racePoint(goal).x, racePoint(goal).y) <= kWaypointReach) {
    const int laps = fields.laps.value_or(0);
    if (goal != 1) {
      p.addToShipLog(format(_(kShipLog, kWaypointMet[goal - 1]), fields.legtimer, laps, lapWord(laps)), "Magenta");
      fields.goal = goal == 4 ? 1 : goal + 1;
      fields.legtimer = 0;
    } else if (laps + 1 >= kLaps) {
      fields.laps = laps + 1;
      fields.raceTime = raceTimer;
      p.addToShipLog(format(_(kShipLog, "Completed race. Race time in seconds: %f"), raceTimer), "Magenta");
    } else {
      fields.laps = laps + 1;
      p.addToShipLog(format(_(kShipLog, kWaypointMet[0]), fields.legtimer, laps + 1, lapWord(laps + 1),
                            fields.laptimer),
                     "Magenta");
      fields.goal = 2;
      fields.laptimer = 0;
      fields.legtimer = 0;
    }
  }
  if (p.getWaypointCount() == 0) addRaceWaypoints(p);
}

void CorvathRace::sendChasers(Entity p, PlayerFields& fields) {
  fields.chaser = true;
  const auto chaser = [&](std::string_view template_name, double near, double far) {
    const double along = random(near, far);
    const Vec2 at = vectorFromAngle(raceAxis, along);
    return CpuShip().setTemplate(template_name).setFaction("Radadir").setPosition(racePoint1x + at.x, racePoint1y + at.y);
  };
  fields.c1 = chaser("Stalker Q7", 5000, 8000).orderAttack(p);
  fields.c2 = chaser("Stalker R7", 5000, 8000).orderAttack(p);
  fields.c3 = chaser("Piranha F12", 1000, 3000).orderDefendLocation(racePoint1x, racePoint1y);
}

void CorvathRace::abortRace() {
  game_state = "aborted";
  globalMessage(_("race-msgMainscreen", "Race aborted. Nobody made it to the starting line"));
  victory("Dizede");
}

void CorvathRace::endTests() {
  int viable = 0;
  int finished = 0;
  for (const Entity p : slotShips(*this)) {
    const PlayerFields& fields = fieldsOf(p);
    if (fields.participant != "participant") continue;
    ++viable;
    if (fields.laps.value_or(0) >= kLaps) ++finished;
  }
  if (player_count > 0) {
    const auto row = race_tables::rewardRow(player_count);
    if (finished < static_cast<int>(row.size()) && row[static_cast<std::size_t>(finished)] == 0 &&
        patienceTimeLimit == original_patience_time_limit) {
      patienceTimeLimit = raceTimer + 10;
    }
  } else {
    abortRace();
  }
  const std::string_view winner = player_count == 0 ? "Dizede" : "Diver Uvud";
  if (finished >= viable) {
    allRacersFinished();
    game_state = "complete";
    victory(winner);
  }
  if (raceTimer > patienceTimeLimit) {
    raceTimerExpired();
    game_state = "expired";
    victory(winner);
  }
}

}  // namespace tarnholm
