#include "scenarios/scenario_31_payload/payload_escort.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/th.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct RearmOffer {
  Entity PayloadEscort::*station;
  std::string_view weapon;
  int price;
};
constexpr RearmOffer kRearmOffers[] = {{&PayloadEscort::HVLIStation, "HVLI", 8},
                                       {&PayloadEscort::HomingStation, "Homing", 16},
                                       {&PayloadEscort::EMPStation, "EMP", 24},
                                       {&PayloadEscort::MineStation, "Mine", 32},
                                       {&PayloadEscort::NukeStation, "Nuke", 40}};

constexpr int kNormalResistance = 1;

}  // namespace

const PayloadEscort::ResistanceLevel PayloadEscort::kResistanceLevels[4] = {
    {"Easy", 180, 4, 10, 0, 180, 180},
    {"Normal", 120, 5, 5, 20, 120, 120},
    {"Hard", 120, 6, 2, 30, 90, 90},
    {"Nightmare", 60, 8, 0, 40, 30, 45},
};

// ---- set-up -------------------------------------------------------------------------------------

void PayloadEscort::init() {
  TimeLimit = std::strtod(setting("TimeLimit").c_str(), nullptr) * 60;
  SetResistance();
  SetFactionAggro();
  FieldSize = std::strtod(setting("FieldSize").c_str(), nullptr);

  FactionStation = SpaceStation()
                       .setTemplate("Large Station")
                       .setFaction("Diver Uvud")
                       .setPosition(0, 0)
                       .setCallSign(_("mission", "Your Stn"));
  const int field = static_cast<int>(FieldSize);
  const Vec2 radadir = RandPositionInRadius(0, 0, field, field, 0, 360);
  RadadirStation = SpaceStation()
                       .setTemplate("Large Station")
                       .setFaction("Radadir")
                       .setPosition(radadir.x, radadir.y)
                       .setCallSign(_("mission", "Radadir Stn"));
  MidX = std::floor(radadir.x / 2);
  MidY = std::floor(radadir.y / 2);

  PayloadShip = CpuShip()
                    .setTemplate("Adv. Gunship")
                    .setFaction("Independent")
                    .setPosition(MidX, MidY)
                    .setCallSign("Flowers")
                    .setImpulseMaxSpeed(95, 95)
                    .setCommsFunction([this](Entity source, Entity target) { PayloadCommsHandler(source, target); });

  const double extent = FieldSize / 10000;
  placeRandomObjects(
      *this, [this] { return Asteroid(); }, 200, 0.3, MidX, MidY, extent, extent);
  const int half = field / 2;
  for (int i = 0; i < Resistance.minesToSpawn; ++i) {
    const Vec2 at = RandPositionInRadius(MidX, MidY, half - 5000, half - 40000, 0, 360);
    Mine().setPosition(at.x, at.y);
  }
  for (const Entity start : {FactionStation, RadadirStation, PayloadShip}) {
    const Vec2 at = start.getPosition().value_or(Vec2{});
    ClearHazardsNear(at.x, at.y, 5000);
  }
  ThinPath(FactionStation, RadadirStation);
  placeRandomObjects(
      *this, [this] { return Nebula(); }, 15, 0.3, MidX, MidY, extent, extent);

  for (const RearmOffer& offer : kRearmOffers) this->*offer.station = StationFactory(offer.weapon, offer.price);
  for (const RearmOffer& offer : kRearmOffers) {
    SpawnObjects(this->*offer.station, 1, MidX, MidY, static_cast<int>(std::floor(FieldSize / 2.25)), 15000);
  }

  InitTraffic();
  Pickups = {};
  SpawnWeaponPickups();

  WaveSize = 1;
  WaveTimer = Resistance.waveInterval;
  GMWaveTimerUpdate = 1;
  RadadirShips.clear();
  HumanShips.clear();
  ClosestEnemies = {};

  createPlayerShip();
  sendBriefing();
}

void PayloadEscort::SetResistance() {
  if (const ResistanceLevel* level = findSettingRow("Resistance", kResistanceLevels)) {
    Resistance = *level;
    return;
  }
  print("Unknown difficulty setting: " + setting("Resistance"));
  // The header offers only the four levels; a game started otherwise plays at Normal.
  Resistance = kResistanceLevels[kNormalResistance];
}

void PayloadEscort::SetFactionAggro() {
  const Entity human = getFactionInfo("Diver Uvud");
  const Entity radadir = getFactionInfo("Radadir");
  for (const std::string_view name : kNeutralFactions) {
    const Entity faction = getFactionInfo(name);
    faction.setNeutral(human);
    faction.setNeutral(radadir);
  }
}

void PayloadEscort::createPlayerShip() {
  allowNewPlayerShips(false);
  const Vec2 home = FactionStation.getPosition().value_or(Vec2{});
  Player = PlayerSpaceship()
               .setFaction("Diver Uvud")
               .setTemplate("Phobos M3P")
               .setCallSign("Screamin' Firehawk")
               .setPosition(home.x + 1000, home.y + 1000)
               .setJumpDrive(false)
               .setWarpDrive(true)
               .setRotation(45)
               .commandTargetRotation(45);
  for (const std::string_view type : th::MISSILE_TYPES) Player.setWeaponStorageMax(type, 4);
  for (const std::string_view type : th::MISSILE_TYPES) Player.setWeaponStorage(type, 0);
  Player.setWeaponStorage("Homing", 4).setWeaponStorage("HVLI", 4).setLongRangeRadarRange(20000);
}

void PayloadEscort::sendBriefing() {
  const std::string text =
      _("mission",
        "For decades the war with the Radadir has stood still, neither side giving an inch.\n\n"
        "Our scientists have found an alien artifact. Long range scans show it to be a bouquet of ancient "
        "flowers.\n\n"
        "Bring the flowers to the Radadir station as a gesture of good faith, to end the war. Scan the artifact "
        "and stay close to it.\n\n"
        "The artifact is located in Sector ") +
      getSectorName(MidX, MidY);
  FactionStation.sendCommsMessage(Player, text);
}

// ---- play ---------------------------------------------------------------------------------------

void PayloadEscort::update(double delta) {
  if (game_over_) return;
  CheckWinCondition();
  if (game_over_) return;
  DeterminePayloadTarget();
  HandleNPCs(delta);
  HandleNPCWaves(delta);
  HandlePayloadMovement();
  UpdateClosestEnemies(delta);
  UpdateGMButtons(delta);
  UpdateTraffic();
}

void PayloadEscort::endGame(std::string_view winner) {
  victory(winner);
  game_over_ = true;
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(PayloadEscort)
