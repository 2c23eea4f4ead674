// The spare-parts mission of the Wormhole station: demolish the old Dizede station "X472" beyond
// the wormhole, bring back its parts, and be followed by a Radadir investigator.
#include <optional>
#include <string>

#include "host/components/enums.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The Investigator stands off this close to the crewed ship, and is put back beside it when left
// further behind than the far side lies from the main map.
constexpr double kInvestigatorStandOff = 7000;
constexpr double kInvestigatorLeftBehind = 200000;
// The crew is home with the parts this close to the Wormhole station.
constexpr double kHomeReach = 5000;
// Stock and loaded tubes that the Easy briefing makes up.
constexpr int kHomingTopUp = 6;

}  // namespace

void ZevezeVidev::StartMissionSpareParts() {
  int homing = Player.getWeaponStorage("Homing");
  const int stock = homing;
  for (int tube = 0; tube < Player.getWeaponTubeCount(); ++tube) {
    const std::optional<std::string> loaded = Player.getWeaponTubeLoadType(tube);
    if (loaded && equalsIgnoreCase(*loaded, "Homing")) ++homing;
  }
  constexpr std::string_view kContext = "wormhole-comms";
  std::string last_line;
  if (homing >= kHomingTopUp || Difficulty == 5) {
    last_line = _(kContext, "and when in doubt - apply missiles.");
  } else if (Difficulty == 1) {
    last_line = _(kContext, "and we've given you some extra missiles to help get the job done.");
    Player.setWeaponStorage("Homing", kHomingTopUp - homing + stock);
  } else {
    last_line = _(kContext, "and go find some extra missiles to help get the job done.");
  }
  setCommsMessage(_(kContext,
                    "Great!\n\n"
                    "There is an old Dizede station, callsign X472, to the SE on the other side of the wormhole. It "
                    "used to study the planet forming nearby, but it has been abandoned for over a century: no one is "
                    "aboard and it has no weapons. A historical relic.\n\n"
                    "Demolish it and bring back the stabilizers from its jump drive, which it used to maintain its "
                    "Vantrell Scanners. We've hacked its emergency integrity field so that it can be destroyed, but we "
                    "saw strange disturbances when we deactivated it, so proceed with caution,\n") +
                  last_line);
  Wormhole_station.mission_state = SparePartsState::GetParts;
  Parts_station.setCanBeDestroyed(true)
      .onDestroyed([this](EntityHandle station) { partsStationDestroyed(Entity(station).getPosition().value_or(Vec2{})); })
      .onTakingDamage([this](EntityHandle, EntityHandle) { partsStationJumpDefence(); });
}

void ZevezeVidev::partsStationJumpDefence() {
  const auto ship = Player.getPosition();
  const auto station = Parts_station.getPosition();
  if (ship && station) {
    const int dx = irandom(-1000, 1000);
    const int dy = irandom(-1000, 1000);
    Parts_station.setPosition(2 * ship->x - station->x + dx, 2 * ship->y - station->y + dy);
  }
  pay(1);
  logOnPlayer(_("wormhole-shipLog", "Jump Defence Activated"), "Yellow");
}

void ZevezeVidev::partsStationDestroyed(Vec2 last_position) {
  CHEEVOS.relic = false;
  Wormhole_station.mission_state = SparePartsState::ReturnParts;
  Entity speaker;
  if (Investigator.isValid()) speaker = Kw_mainStation.isValid() ? Kw_mainStation : Entity(Investigator);
  if (speaker.isValid()) {
    incomingCall(speaker, _("RadadirWarning-incCall",
                            "Ugh, humans.\n\n"
                            "This is the Radadir Advanced \"Reasearch\" Project Agency (KARPA). We have detected "
                            "suspicious activity by your ship in our vicinity.\n\n"
                            "We are sending a team to investigate. Fire on them, and there will be trouble."));
    logOnPlayer(_("RadadirWarning-shipLog", "The Radadir are investigating our activities and have warned us not to escalate"),
                "Yellow");
  }
  SpawnKWEnemies(!speaker.isValid());
  SupplyDrop()
      .setFaction("Diver Uvud")
      .setPosition(last_position.x, last_position.y)
      .setEnergy(200)
      .onPickUp([this](EntityHandle, EntityHandle) {
        incomingCall(Wormhole_station,
                     _("wormhole-incCall",
                       "Great, you got the parts!\n\nYou'd better hurry back, we've seen some Radadir activity in the "
                       "area. Hopefully your salvage mission didn't attract the wrong sort of attention."));
        logOnPlayer(_("wormhole-shipLog", "Return the spare parts to the Wormhole Station"), "Green");
        if (CrewedShipFields* crewed = crewedShipFields()) crewed->hasSpareParts = true;
      });
}

void ZevezeVidev::UpdateMissionSpareParts() {
  if (Wormhole_station.mission_state != SparePartsState::ReturnParts) return;
  if (!Investigator.isValid() || Investigator.warned) return;
  const auto crewed_at = Player.getPosition();
  if (!crewed_at) return;
  const double apart = distance(Investigator, Player);
  if (apart < kInvestigatorStandOff) {
    Investigator.orderStandGround();
  } else {
    Investigator.orderFlyTowardsBlind(crewed_at->x, crewed_at->y);
  }
  if (apart > kInvestigatorLeftBehind) {
    Investigator.setPosition(crewed_at->x + kInvestigatorStandOff, crewed_at->y + kInvestigatorStandOff);
  }
  const CrewedShipFields* crewed = Player.get<CrewedShipFields>();
  if (distance(Player, Wormhole_station) < kHomeReach && crewed && crewed->hasSpareParts) {
    Investigator.warned = true;
    incomingCall(Investigator, _("RadadirWarning-incCall",
                                 "Watch your back, Hugh Mon!\n\n"
                                 "We don't know what you are up to, but we don't like the look of it. Keep your "
                                 "distance and we may leave you alone.\n\n"
                                 "[The Radadir vessel jumps back through the wormhole]"));
    logOnPlayer(_("RadadirWarning-shipLog", "The Radadir seem hostile and have warned us to keep our distance"), "Yellow");
    const belt_map::Place& start = belt_map::kRadadirGuard.front();
    Investigator.setPosition(start.x, start.y).orderStandGround();
    StartMissionRepair();
  }
}

void ZevezeVidev::FinishMissionSpareParts() {
  Wormhole_station.mission_state = SparePartsState::Done;
  StartMissionRepair();
}

}  // namespace tarnholm
