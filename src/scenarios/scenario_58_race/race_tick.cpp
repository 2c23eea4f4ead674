// The stages before the race: the ships put on the start ring, the instructions, and the
// countdown with its beeps and the start zone's flashes.
#include <cmath>
#include <limits>

#include "host/format.h"
#include "host/players.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kStartRingRadius = 10000;
constexpr std::string_view kBeep = "audio/scenario/58/sa_58_beep.ogg";

// A countdown cue: given once, while the delay left lies strictly inside its window.
struct Cue {
  bool CorvathRace::*given;
  double above;
  double below;
  bool beep;
};

constexpr Cue kCues[] = {
    {&CorvathRace::beep_3, 2, 3, true},  {&CorvathRace::reset_3, 2, 2.5, false},
    {&CorvathRace::beep_2, 1, 2, true},  {&CorvathRace::reset_2, 1, 1.5, false},
    {&CorvathRace::beep_1, std::numeric_limits<double>::lowest(), 1, true}, {&CorvathRace::reset_1, 0, 0.5, false},
};

}  // namespace

void CorvathRace::placePlayers() {
  player_count = static_cast<int>(slotShips(*this).size());
  const double step = player_count > 0 ? 360.0 / player_count : 0;
  double angle = random(0, 360);
  // Ships must fill the slots from 1 on: a gap leaves the ring unfinished until it is closed.
  for (int slot = 1; slot <= player_count; ++slot) {
    const std::optional<Entity> p = getPlayerShip(slot);
    if (!p || !p->isValid()) {
      print("Player ship problem. Restart");
      return;
    }
    const Vec2 at = vectorFromAngle(angle, kStartRingRadius);
    p->setPosition(at.x, at.y).setHeading(std::fmod(angle + 180, 360));
    p->commandTargetRotation(std::fmod(angle + 90, 360));
    angle += step;
  }
  players_placed = true;
}

void CorvathRace::introduceRace() {
  raceInstructionMessage = true;
  primaryOrders = format(_("raceOrders-comms", "Start race on time at waypoint 1\nRace Length: %f units"), raceLength);
  const int whole_minutes = static_cast<int>(original_race_start_delay / 60);
  const std::string start = whole_minutes > 1
                                ? format(_("raceOrders-shipLog", "Race starts in %i minutes. Be at waypoint 1 on time or forfeit"), whole_minutes)
                                : format(_("raceOrders-shipLog", "Race starts in %i minute. Be at waypoint 1 on time or forfeit"), whole_minutes);
  const std::string length = format(_("raceOrders-shipLog", "Today's race length: %.1f units"), raceLength);
  for (const Entity p : slotShips(*this)) {
    p.addToShipLog(start, "Magenta");
    p.addToShipLog(length, "Magenta");
  }
}

void CorvathRace::addRaceWaypoints(Entity p) {
  for (int number = 1; number <= 4; ++number) {
    const Vec2 at = racePoint(number);
    p.commandAddWaypoint(at.x, at.y);
  }
}

void CorvathRace::countdown(double delta) {
  raceStartDelay -= delta;
  const double d = raceStartDelay;
  if (stationTimer) stationTimer->setCallSign(format(_("race-", "Race Start Countdown: %.2f"), d));
  for (const Entity p : slotShips(*this)) {
    if (p.getWaypointCount() == 0) addRaceWaypoints(p);
    PlayerFields& fields = fieldsOf(p);
    if (d > 1 && d < 2 && !fields.readyMessage) {
      fields.readyMessage = true;
      p.addToShipLog(_("race-shipLog", "Ready..."), "Blue");
    }
    if (d < 1 && !fields.setMessage) {
      fields.setMessage = true;
      p.addToShipLog(_("race-shipLog", "Set..."), "Magenta");
    }
  }
  for (const Cue& cue : kCues) {
    if (this->*cue.given || d <= cue.above || d >= cue.below) continue;
    this->*cue.given = true;
    if (cue.beep) {
      playSoundFile(kBeep);
      start_zone.setColor(255, 0, 0);
    } else {
      start_zone.setColor(0, 64, 0);
    }
  }
}

}  // namespace tarnholm
