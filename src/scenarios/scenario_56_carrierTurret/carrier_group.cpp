// The carrier group: the carrier at the start point and the two fighters docked with it, of the
// kinds the settings choose.
#include <array>

#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 3> kCarriers = {"Benedict", "Kiriya", "Saipan"};
constexpr std::array<std::string_view, 3> kFirstFighters = {"Striker", "Formax", "Foil"};
constexpr std::array<std::string_view, 3> kSecondFighters = {"ZX-Lindworm", "MP52 Hornet", "Red Jacket"};

// A tube's set-up: facing, load time, the one missile type it takes and, where given, its size.
struct TubeFit {
  double direction;
  double load_time;
  std::string_view missile;
  std::string_view size;
};

// A fighter kind: its template, the type name it shows, and what it changes of the template.
struct FighterKind {
  std::string_view type;
  std::string_view template_name;
  std::optional<double> impulse = std::nullopt;
  bool turrets = false;
  bool forward_beam = false;
  std::span<const TubeFit> tubes = {};
  int hvli = 0;
  int mines = 0;
  std::optional<int> repair_crew = std::nullopt;
};

constexpr TubeFit kFormaxTubes[] = {{0, 10, "HVLI", "small"}, {180, 15, "Mine", ""}};
constexpr TubeFit kMineTube[] = {{180, 20, "Mine", ""}};

constexpr FighterKind kFighterKinds[] = {
    {"Striker", "Striker", 90},
    {"Formax", "Striker", 90, true, false, kFormaxTubes, 9, 3},
    {"Foil", "Striker", 95, true, true, kMineTube, 0, 1, 4},
    {"ZX-Lindworm", "ZX-Lindworm"},
    {"MP52 Hornet", "MP52 Hornet"},
    {"Red Jacket", "MP52 Hornet", 100, false, false, kMineTube, 0, 1},
};

// The kind a setting names, or for "Random" one of `kinds`, each equally likely.
std::string chosen(CarrierFighters& s, std::string_view key, std::span<const std::string_view, 3> kinds) {
  const std::string& value = s.setting(key);
  if (value != "Random") return value;
  return std::string(*tableSelectRandom(s, kinds));
}

}  // namespace

void CarrierFighters::createCarrierGroup(Vec2 start) {
  carrier_template = chosen(*this, "Carrier", kCarriers);
  playerCarrier = PlayerSpaceship().setFaction("Diver Uvud").setTemplate(carrier_template);
  playerCarrier.setPosition(start.x, start.y).setRotation(-90).commandTargetRotation(-90);
  playerCarrier.setRepairDocked(true);
  if (carrier_template == "Benedict") playerCarrier.setJumpDriveCharge(90000);

  fighter_template = chosen(*this, "Fighter1", kFirstFighters);
  playerBlade = makeFighter(fighter_template);
  playerBlade.setPosition(start.x - 240, start.y).commandDock(playerCarrier);
  playerBlade.setRotation(-180).commandTargetRotation(-180);

  fighter_template_2 = chosen(*this, "Fighter2", kSecondFighters);
  playerPoint = makeFighter(fighter_template_2);
  playerPoint.setPosition(start.x + 125, start.y).commandDock(playerCarrier);
  playerPoint.setRotation(0).commandTargetRotation(0);

  for (const Entity fighter : {playerBlade, playerPoint}) fitFighter(fighter);
}

Entity CarrierFighters::makeFighter(std::string_view type) {
  const FighterKind& kind = *findRow(kFighterKinds, type, &FighterKind::type);
  const Entity ship = PlayerSpaceship().setFaction("Diver Uvud").setTemplate(kind.template_name);
  ship.setJumpDrive(false).setWarpDrive(false);
  if (kind.type != kind.template_name) ship.setTypeName(kind.type);
  if (kind.impulse) ship.setImpulseMaxSpeed(*kind.impulse, *kind.impulse);
  if (kind.turrets) {
    ship.setBeamWeaponTurret(0, 60, -15, 2);
    ship.setBeamWeaponTurret(1, 60, 15, 2);
  }
  if (kind.forward_beam) ship.setBeamWeapon(2, 20, 0, 1200, 6, 5);
  if (!kind.tubes.empty()) {
    ship.setWeaponTubeCount(static_cast<int>(kind.tubes.size()));
    for (int n = 0; n < static_cast<int>(kind.tubes.size()); ++n) {
      const TubeFit& tube = kind.tubes[static_cast<std::size_t>(n)];
      ship.setWeaponTubeDirection(n, tube.direction).setTubeLoadTime(n, tube.load_time);
      ship.setWeaponTubeExclusiveFor(n, tube.missile);
      if (!tube.size.empty()) ship.setTubeSize(n, tube.size);
    }
    if (kind.hvli > 0) ship.setWeaponStorageMax("HVLI", kind.hvli).setWeaponStorage("HVLI", kind.hvli);
    ship.setWeaponStorageMax("Mine", kind.mines).setWeaponStorage("Mine", kind.mines);
  }
  if (kind.repair_crew) ship.setRepairCrewCount(*kind.repair_crew);
  return ship;
}

void CarrierFighters::addShieldButton(Entity p) {
  p.addCustomButton("Tactical", "shield", _("buttonTactical", "Shield"),
                    [p] { p.commandSetShields(!p.getShieldsActive()); });
}

}  // namespace tarnholm
