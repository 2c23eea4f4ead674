#include "scenarios/scenario_00_basic/basic_battle.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "api/script.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr double kBlackHoleClearance = 5000.0;

struct StationKind {
  std::string_view template_name;
  std::string_view defender;
};
constexpr StationKind kStations[] = {
    {"Small Station", "MT52 Hornet"}, {"Medium Station", "Adder MK5"}, {"Large Station", "Phobos T3"}};

struct NamedCount {
  std::string_view name;
  int value;
};
constexpr NamedCount kWaveCounts[] = {{"Empty", 0}, {"Easy", 3}, {"Normal", 5}, {"Hard", 8}, {"Extreme", 20}};
constexpr NamedCount kTimeLimits[] = {{"20min", 1200}, {"30min", 1800}, {"60min", 3600}};

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

void BasicBattle::init() {
  createPlayerShip();
  playerList = {player};
  onNewPlayerShip([this](Entity ship) { playerList.push_back(ship); });

  createStations();
  station_1.addReputationPoints(300);
  placeBlackHole();
  placeNebulae();
  gmButtons();
  readWaveCountAndTimeLimit();
  for (int cnt = 1; cnt <= wave_count_; ++cnt) {
    const double kind = random(0, 10);
    const double a = randomWaveAngle(cnt, wave_count_);
    const double d = randomWaveDistance(wave_count_);
    addWaveInner(enemyList, kind, a, d);
  }
  moveEnemiesOffBlackHole();
  placeAsteroidBelts();
  placeMineFields();
  Script().run("util_random_transports");
  sendBriefing();
}

void BasicBattle::createPlayerShip() {
  player = PlayerSpaceship().setFaction("Diver Uvud").setTemplate(setting("PlayerShip"));
  const int name = irandom(1, static_cast<int>(ship_names.size()));
  player.setCallSign(ship_names[static_cast<std::size_t>(name - 1)]);
  if (!player.hasWarpDrive() && !player.hasJumpDrive()) player.setWarpDrive(true);
}

void BasicBattle::createStations() {
  for (int n = 0; n < 3; ++n) {
    const StationKind& kind = kStations[n];
    const Entity station =
        SpaceStation().setTemplate(kind.template_name).setRotation(random(0, 360)).setFaction("Diver Uvud");
    const double a = n * 120 + random(-30, 30);
    const double d = random(10000, 22000);
    setCirclePos(station, 0, 0, a, d);
    CommsData record;
    CommsData::Map<std::string>& fleet = record.idle_defense_fleet.emplace();
    for (std::string_view key : {"DF1", "DF2", "DF3"}) fleet.emplace(key, kind.defender);
    *station.getOrCreate<CommsData>() = std::move(record);
    stationList.push_back(station);
    friendlyList.push_back(station);
  }
  station_1 = stationList[0];
  station_2 = stationList[1];
  station_3 = stationList[2];
}

void BasicBattle::placeBlackHole() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const double angle = random(0, 360);
    const double d = random(10000, 45000);
    const Vec2 p = vectorFromAngle(angle, d);
    bool clear = distance(0, 0, p.x, p.y) >= 5000;
    for (const Entity& station : stationList) clear = clear && distance(station, p.x, p.y) >= 5000;
    if (!clear) continue;
    BlackHole().setPosition(p.x, p.y);
    black_hole_ = p;
    return;
  }
}

bool BasicBattle::clearOfBlackHole(Vec2 point) const {
  return !black_hole_ || distance(black_hole_->x, black_hole_->y, point.x, point.y) >= kBlackHoleClearance;
}

void BasicBattle::placeNebulae() {
  const Vec2 station = station_1.getPosition().value_or(Vec2{});
  const Vec2 first = station + vectorFromAngle(random(0, 360), 6000);
  if (clearOfBlackHole(first)) Nebula().setPosition(first.x, first.y);
  for (int i = 0; i < 5; ++i) {
    const double angle = random(0, 360);
    const double d = random(20000, 45000);
    const Vec2 p = vectorFromAngle(angle, d);
    if (clearOfBlackHole(p)) Nebula().setPosition(p.x, p.y);
  }
}

void BasicBattle::readWaveCountAndTimeLimit() {
  const NamedCount* waves = findSettingRow("Enemies", kWaveCounts);
  if (!waves) throw ScriptError("unknown enemies setting: " + setting("Enemies") + " could not set enemy_group_count");
  wave_count_ = waves->value;
  if (const NamedCount* limit = findSettingRow("Time", kTimeLimits)) {
    gametimeleft = limit->value;
    timewarning = limit->value - 300;
  }
}

void BasicBattle::moveEnemiesOffBlackHole() {
  if (!black_hole_) return;
  for (const Entity& enemy : enemyList) {
    const auto p = enemy.getPosition();
    if (!p || distance(black_hole_->x, black_hole_->y, p->x, p->y) >= kBlackHoleClearance) continue;
    const Vec2 moved = *black_hole_ + vectorFromAngle(angleRotation(black_hole_->x, black_hole_->y, p->x, p->y), 6000);
    enemy.setPosition(moved.x, moved.y);
  }
}

void BasicBattle::placeAsteroidBelts() {
  const int belts = irandom(2, 5);
  for (int belt = 0; belt < belts; ++belt) {
    const double a = random(0, 360);
    const double b = random(0, 360);
    const Vec2 centre = vectorFromAngle(a, random(3000, 40000));
    for (int i = 0; i < 50; ++i) {
      const double across = random(-1000, 1000);
      const double along = random(-20000, 20000);
      const Vec2 p = centre + vectorFromAngle(b, across) + vectorFromAngle(b + 90, along);
      if (std::abs(p.x) < 1000 && std::abs(p.y) < 1000) continue;
      bool clear = clearOfBlackHole(p);
      for (const Entity& station : stationList) clear = clear && distance(station, p.x, p.y) >= 2000;
      if (clear) Asteroid().setPosition(p.x, p.y).setSize(random(100, 500));
    }
    for (int i = 0; i < 50; ++i) {
      const double across = random(-1500, 1500);
      const double along = random(-20000, 20000);
      const Vec2 p = centre + vectorFromAngle(b, across) + vectorFromAngle(b + 90, along);
      if (clearOfBlackHole(p)) VisualAsteroid().setPosition(p.x, p.y);
    }
  }
}

void BasicBattle::placeMineFields() {
  const int fields = irandom(0, 3);
  for (int field = 0; field < fields; ++field) {
    const double a = random(0, 360);
    const double b = random(0, 360);
    const Vec2 centre = vectorFromAngle(a, random(20000, 40000));
    for (int i = -1; i <= 1; ++i) {
      for (int j = -5; j <= 5; ++j) {
        if (!(random(0, 100) < 90)) continue;
        const double across = i * 1000 + random(-100, 100);
        const double along = j * 1000 + random(-100, 100);
        const Vec2 p = centre + vectorFromAngle(b, across) + vectorFromAngle(b + 90, along);
        if (clearOfBlackHole(p)) Mine().setPosition(p.x, p.y);
      }
    }
  }
}

void BasicBattle::sendBriefing() {
  std::string text = format(_("goal-incCall", "%s, your objective is to fend off the incoming Radadir attack."),
                            player.getCallSign());
  if (gametimeleft) {
    text += "\n\n" + format(_("goal-incCall",
                              "Please inform your Captain and crew that you have a total of %d minutes for this mission."),
                            *gametimeleft / 60);
    text += "\n\n" + _("goal-incCall", "The mission started with the arrival of this message.");
  }
  text += "\n\n" + _("goal-incCall", "Good luck.");
  station_1.sendCommsMessage(player, text);
}

// ---- play ---------------------------------------------------------------------------------------

void BasicBattle::update(double delta) {
  const std::size_t enemies = countValid(enemyList);
  const std::size_t friendlies = countValid(friendlyList);
  const std::size_t players = countValid(playerList);

  // "Empty" brings no waves, and so no automatic victory.
  if (enemies == 0 && wave_count_ > 0) {
    victory("Diver Uvud");
    if (gametimeleft) {
      const std::string text =
          format(_("msgMainscreen&Spectbanner", "Mission: SUCCESS (%d seconds left)"), *gametimeleft);
      globalMessage(text);
      setBanner(text);
    }
    return;
  }

  if (gametimeleft) {
    *gametimeleft -= delta;
    if (*gametimeleft < 0) {
      defeat(_("msgMainscreen&Spectbanner", "Mission: FAILED (time has run out)"));
      return;
    }
    if (*gametimeleft < timewarning) sendTimeWarning();
  }

  if (friendlies == 0) {
    defeat(_("msgMainscreen&Spectbanner", "Mission: FAILED (no friendlies left)"));
    return;
  }
  const double points = delta * static_cast<double>(friendlies) * 0.1;
  for (const Entity& friendly : friendlyList) {
    if (friendly.isValid()) friendly.addReputationPoints(points);
  }

  if (players == 0) {
    defeat(_("msgMainscreen&Spectbanner", "Mission: FAILED (all your ships destroyed)"));
    return;
  }

  if (gametimeleft) {
    const int minutes = static_cast<int>(*gametimeleft / 60);
    const int seconds = static_cast<int>(std::fmod(*gametimeleft, 60));
    setBanner(format(_("msgSpectbanner", "Mission in progress - Time left: %d:%02d - Enemies: %d"), minutes, seconds,
                     enemies));
  }
}

void BasicBattle::defeat(std::string_view reason) {
  victory("Radadir");
  globalMessage(reason);
  setBanner(reason);
}

void BasicBattle::sendTimeWarning() {
  const double minutes = timewarning / 60;
  const std::string text =
      _(minutes, "time-incCall", "%s, you have one minute remaining.", "%s, you have %d minutes remaining.");
  // Every ship ever listed: a destroyed one is the comms' business.
  for (const Entity& ship : playerList) {
    station_1.sendCommsMessage(ship, format(text, ship.getCallSign(), minutes));
  }
  timewarning -= timewarning <= 300 ? 120 : 300;
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(BasicBattle)
