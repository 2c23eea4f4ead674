#include "scenarios/scenario_00_basic/basic_battle.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/utils.h"

namespace tarnholm {

namespace {

struct WaveShip {
  std::string_view template_name;
  /// Degrees either way, drawn for each ship with a distance spread of 100; 0 puts the ship
  /// exactly at the wave's point and draws nothing.
  double spread;
  /// The offset on the wave's leader (its first ship); none: the ship roams.
  std::optional<Vec2> formation;
};

struct WaveKind {
  std::span<const WaveShip> ships;
  /// The named-wave button; empty for kinds the GM cannot pick.
  std::string_view caption;
};

constexpr WaveShip kStrikeship[] = {{"Stalker Q7", 0, {}}};
constexpr WaveShip kFighters[] = {{"Phobos T3", 1, {}},
                                  {"MT52 Hornet", 1, Vec2{-400, 0}},
                                  {"MT52 Hornet", 1, Vec2{400, 0}},
                                  {"MT52 Hornet", 1, Vec2{-400, 400}},
                                  {"MT52 Hornet", 1, Vec2{400, 400}}};
constexpr WaveShip kGunships[] = {{"Adder MK5", 5, {}}, {"Adder MK5", 5, {}}};
constexpr WaveShip kCruiserTrio[] = {{"Phobos T3", 5, {}}, {"Phobos T3", 5, {}}, {"Phobos T3", 5, {}}};
constexpr WaveShip kDreadnought[] = {{"Atlantis X23", 5, {}}};
constexpr WaveShip kMissileCruiser[] = {
    {"Piranha F12", 5, {}}, {"MT52 Hornet", 1, Vec2{-1500, 400}}, {"MT52 Hornet", 1, Vec2{1500, 400}}};
constexpr WaveShip kCruiserPair[] = {{"Phobos T3", 5, {}}, {"Phobos T3", 5, {}}};
constexpr WaveShip kNirvana[] = {{"Nirvana R5", 5, {}}};
constexpr WaveShip kHornet[] = {{"MU52 Hornet", 5, {}}};
constexpr WaveShip kAdvStrikers[] = {{"Stalker R7", 5, {}}, {"Stalker R7", 5, {}}};

constexpr WaveKind kWaveKinds[] = {
    {kStrikeship, "Strikeship"},   {kFighters, "Fighter"},          {kGunships, "Gunship"}, {kCruiserTrio, ""},
    {kDreadnought, "Dreadnought"}, {kMissileCruiser, "Missile Cruiser"}, {kCruiserPair, "Cruiser"},
    {kNirvana, ""},                {kHornet, ""},                   {kAdvStrikers, "Adv. striker"}};

/// The kind's whole part, below 1 (and not a number) as 0, from 9 up as 9.
const WaveKind& waveKind(double kind) {
  if (!(kind >= 1)) return kWaveKinds[0];
  if (kind >= 9) return kWaveKinds[9];
  return kWaveKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

// ---- waves --------------------------------------------------------------------------------------

void BasicBattle::addWaveInner(std::vector<Entity>& list, double kind, double a, double d) {
  Entity leader;
  for (const WaveShip& spec : waveKind(kind).ships) {
    const Entity ship = CpuShip().setTemplate(spec.template_name).setRotation(a + 180);
    if (spec.formation) {
      ship.orderFlyFormation(leader, spec.formation->x, spec.formation->y);
    } else {
      ship.orderRoaming();
    }
    if (!leader.isValid()) leader = ship;
    double angle = a;
    double dist = d;
    if (spec.spread > 0) {
      const double s = random(-spec.spread, spec.spread);
      const double t = random(-100, 100);
      angle += s;
      dist += t;
    }
    setCirclePos(ship, 0, 0, angle, dist);
    list.push_back(ship);
  }
}

void BasicBattle::addWave(std::vector<Entity>& list, double kind, double a, double d) {
  if (!addWavesToGMPosition) {
    addWaveInner(list, kind, a, d);
    return;
  }
  onGMClick([this, &list, kind](double x, double y) {
    onGMClick({});
    addWaveInner(list, kind, angleRotation(0, 0, x, y), distance(0, 0, x, y));
  });
}

double BasicBattle::randomWaveAngle(int cnt, int count) { return cnt * 360.0 / count + random(-60, 60); }

double BasicBattle::randomWaveDistance(int count) { return random(35000, 40000 + count * 3000); }

void BasicBattle::addGMWave(double kind, int max_count) {
  const int m1 = scriptIrandom(1, 20);
  const int m2 = scriptIrandom(1, 20);
  const int m3 = scriptIrandom(1, max_count);
  const double a = randomWaveAngle(m1, m2);
  const double d = randomWaveDistance(m3);
  addWave(enemyList, kind, a, d);
}

// ---- friendlies ---------------------------------------------------------------------------------

void BasicBattle::addRandomFriendly() {
  static constexpr std::string_view kTemplates[] = {"Phobos T3", "MU52 Hornet", "Piranha F12"};
  const std::string_view template_name = kTemplates[scriptIrandom(0, 2)];
  if (addWavesToGMPosition) {
    onGMClick([this, template_name](double x, double y) {
      onGMClick({});
      addFriendly(template_name, angleRotation(0, 0, x, y), distance(0, 0, x, y));
    });
    return;
  }
  const int m1 = scriptIrandom(1, 20);
  const int m2 = scriptIrandom(1, 20);
  const int m3 = scriptIrandom(1, 20);
  const double a = randomWaveAngle(m1, m2);
  const double d = random(15000, 20000 + m3 * 1500);
  addFriendly(template_name, a, d);
}

void BasicBattle::addFriendly(std::string_view template_name, double a, double d) {
  const Entity ship =
      CpuShip().setTemplate(template_name).setRotation(a).setFaction("Diver Uvud").orderRoaming().setScanned(true);
  const double s = random(-5, 5);
  const double t = random(-100, 100);
  setCirclePos(ship, 0, 0, a + s, d + t);
  friendlyList.push_back(ship);
}

// ---- GM menus -----------------------------------------------------------------------------------

void BasicBattle::gmButtons() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "+Named Verav"), [this] { namedWaves(); });
  addGMFunction(_("buttonGM", "Random wave"), [this] {
    const double kind = random(0, 10);
    addGMWave(kind, 20);
  });
  addGMFunction(_("buttonGM", "Random friendly"), [this] { addRandomFriendly(); });
  addGMPositionToggle();
  addGMFunction(_("buttonGM", "Win"), [this] { gmVictoryYesNo(); });
}

void BasicBattle::addGMPositionToggle() {
  const std::string where = addWavesToGMPosition ? _("buttonGM", "GM") : _("buttonGM", "Random");
  addGMFunction(_("buttonGM", "Position: ") + where, [this] {
    addWavesToGMPosition = !addWavesToGMPosition;
    gmButtons();
  });
}

void BasicBattle::gmVictoryYesNo() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "Victory?"), [] {});
  addGMFunction(_("buttonGM", "Yes"), [this] {
    victory("Diver Uvud");
    clearGMFunctions();
    addGMMessage(_("msgGM", "Players have won.\nScenario ended."));
  });
  addGMFunction(_("buttonGM", "No"), [this] { gmButtons(); });
}

void BasicBattle::namedWaves() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Named Verav"), [this] { gmButtons(); });
  for (std::size_t kind = 0; kind < std::size(kWaveKinds); ++kind) {
    if (kWaveKinds[kind].caption.empty()) continue;
    addGMFunction(_("buttonGM", kWaveKinds[kind].caption), [this, kind] { addGMWave(static_cast<double>(kind), 5); });
  }
}

}  // namespace tarnholm
